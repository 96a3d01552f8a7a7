/*
 * Runs the load cycle that the ad units share. LoadAd picks an id, arms a countdown and hands over
 * to the subclass's StartLoad. A success ends in OnLoaded; a failure or a time-out ends in
 * GiveUpLoad, which tells the id model and queues the next LoadAd. Update drives both the queue
 * and the countdown, so retries and time-outs advance only while it is being called.
 */
#include "services/ads/units/ad_unit_base.h"

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/layout/layouts.h"
#include "framework/constant.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

namespace Remote = Constant::RemoteConfig;

constexpr int kDefaultTimeout = 120;
// Paid values come in millionths: 2,500,000 goes into the memory event as 2.5, while
// RecordOnPaidEvent gets the raw number.
constexpr double kMicros = 1e6;

struct SharedByUnits {
  int adsTimeOutNum = 0;
  Ref<Node> adsCanvas;
};

}  // namespace

float AdUnitBase::AdsTimeout() {
  int& seconds = Singleton<SharedByUnits>().adsTimeOutNum;
  // A remote value of 45 gives 45; a 0 or a negative one falls through to 120, so the countdown
  // always starts above zero.
  if (seconds <= 0) seconds = GameManager::Firebase->GetInt(Remote::Ads_Timeout, kDefaultTimeout);
  if (seconds <= 0) seconds = kDefaultTimeout;
  return seconds;
}

Node* AdUnitBase::AdsCanvas() {
  Ref<Node>& canvas = Singleton<SharedByUnits>().adsCanvas;
  if (!canvas) canvas = Layouts::Instantiate("AdsCanvas", nullptr);
  return canvas.Get();
}

bool AdUnitBase::AddLocalPriceLog(std::string_view precision, int64_t value, std::string_view currencyCode) {
  return value > 0 && !precision.empty() && precision != "Unknown" && currencyCode == "USD";
}

// The queue goes first, so a load reported there stops the countdown in the same call. IsLoaded
// may itself drop a stale ad and queue its reload.
void AdUnitBase::Update(float elapseSeconds, float) {
  AdvanceQueue(elapseSeconds);
  if (IsLoaded()) {
    loadAdsTimeOut = -1;
  } else if (loadAdsTimeOut > 0 && (loadAdsTimeOut -= Time::kFixedDelta) <= 0) {
    // Logged before GiveUpLoad, since LoadFail may change the current id and the line should name
    // the one that stayed silent.
    Say({"Ad_Time_Out:{0}", LogLevel::Debug});
    GameManager::Firebase->RecordMessageByEvent("Ad_Time_Out");
    GiveUpLoad();
  }
}

void AdUnitBase::AdvanceQueue(float elapseSeconds) {
  if (eventQueue.empty()) return;
  // Taken out before it runs, because the action may call Dispose, which clears the queue. One
  // event at most is handled per call.
  AdsEvent head = std::move(eventQueue.front());
  eventQueue.pop_front();
  if (head.delayTime > 0) {
    head.delayTime -= elapseSeconds;
    // A waiting event goes to the back, so it does not hold up the ones behind it. With 0.01 s
    // left and a step of 0.016 s it still goes round once more, and runs on its next turn.
    return eventQueue.push_back(std::move(head));
  }
  try {
    head.action();
  } catch (const std::exception&) {
    // A faulty answer from a network must not stop the game.
  }
}

void AdUnitBase::LoadAd(AdsIdList ids) {
  if (!ids) ids = AdsIds;
  if (!ids || ids->empty()) return Say(profile.invalidIds);
  if (RefusesLoad()) return Say(profile.alreadyLoaded, Describe(ids));

  SetAdsIds(ids);
  // Armed before the id is checked: when no id can be used, the time-out still leads to GiveUpLoad
  // and another try.
  loadAdsTimeOut = AdsTimeout();
  loadedAdLifeTime = kNever;
  const std::optional<std::string> id = CurAdsId();
  const bool needsSlot = profile.network == AdNetworkId::MyTarget;
  // MyTarget ids are slot numbers, so one that does not parse reads as 0 and is refused here.
  if (!id || (needsSlot && CurAdsIdUint() == 0)) return Say(profile.noId);
  Say(profile.startLoad);
  StartLoad(*id);
}

void AdUnitBase::Dispose() {
  loadAdsTimeOut = -1;
  loadedAdLifeTime = kNever;
  eventQueue.clear();
}

void AdUnitBase::SetAdsIds(const AdsIdList& ids) {
  if (!ids) return Log::Error("ids is Null!");
  // The same list keeps its model, and with it the progress through the ids; otherwise each reload
  // would start over. For the same reason a changed rule takes effect only with a different list.
  if (ids == AdsIds) return;
  AdsIds = ids;
  if (useAdsIdRule == UseAdsIdRule::MaxLoadFailAdsIds) {
    AdsIdModel = std::make_unique<AdsIdModel_MaxLoadFail>(*ids);
  } else {
    AdsIdModel = std::make_unique<AdsIdModel_AdsIds>(*ids);
  }
}

uint32_t AdUnitBase::CurAdsIdUint() const { return ParseNumber<uint32_t>(CurAdsId().value_or("")).value_or(0); }

float AdUnitBase::AdsDelayLoadTime() const {
  const FirebaseComponent& remote = *GameManager::Firebase;
  const auto* roundRobin = dynamic_cast<const AdsIdModel_AdsIds*>(AdsIdModel.get());
  const float rounds = roundRobin && remote.GetBool(Remote::If_Use_AdmobSDK, RemoteDefault::If_Use_AdmobSDK)
                           ? roundRobin->RoundsJustFailed()
                           : 0;
  // With a base of 5 s, a round delay of 10 s and 2 failed rounds, the wait is 25 s. Without the
  // round-robin model or with the remote switch off, it stays at 5 s.
  return remote.GetInt(Remote::LoadAds_DelayTime, RemoteDefault::LoadAds_DelayTime) +
         rounds * remote.GetInt(Remote::Round_Delay_Load_Ads_Time, RemoteDefault::Round_Delay_Load_Ads_Time);
}

void AdUnitBase::OnLoaded() {
  Say(profile.loaded);
  IsLoad = true;
  AdsIdModel->LoadSuccess();
}

void AdUnitBase::OnFailedToLoad(const std::string& error) {
  Say(profile.failedToLoad, error);
  GiveUpLoad();
}

void AdUnitBase::ListenToAdEvents(Ad& ad) {
  ad.onLoaded.Set(this, [this, &ad] { Post(ad, [this] { OnLoaded(); }); });
  ad.onFailedToLoad.Set(this, [this, &ad](std::string error) { Post(ad, [this, error] { OnFailedToLoad(error); }); });
  if (profile.paidSource.empty()) return;
  // Deferred on the unit rather than the ad, so that income is still handled after the ad is
  // dropped.
  ad.onPaid.Set(this,
                [this, payer = Ref(&ad)](AdValue paid) { Defer(this, [=, this] { OnPaid(payer.Get(), paid); }); });
}

void AdUnitBase::Post(const Ad& ad, Action handler) {
  // The first network's events also arrive while the game is paused; the others' wait their turn in the queue.
  if (profile.network == AdNetworkId::Admob && profile.format != AdFormat::Native) return Defer(ad, std::move(handler));
  eventQueue.push_back({Guarded(ad, std::move(handler))});
}

void AdUnitBase::QueueReload() {
  eventQueue.push_back({[this] { LoadAd(nullptr); }, AdsDelayLoadTime()});
}

// The order matters: Dispose empties the queue, so the reload must be queued after it, and
// LoadFail must come before QueueReload for the delay to count this failure. Dispose is virtual
// and drops the subclass's ad too.
void AdUnitBase::GiveUpLoad() {
  Dispose();
  AdsIdModel->LoadFail();
  QueueReload();
}

void AdUnitBase::OnPaid(const Ad* ad, const AdValue& paid) const {
  if (!AddLocalPriceLog(paid.precision, paid.value, paid.currencyCode)) return;
  // Without the ad there is no response to read, so only the memory event can still go out.
  if (ad) {
    const AdResponseInfo response = ad->GetResponseInfo();
    GameManager::Firebase->RecordOnPaidEvent(profile.paidSource, paid.value, paid.currencyCode, paid.precision,
                                             response.responseId, response.mediationAdapterClassName);
    Say(profile.paid, response.mediationAdapterClassName);
  }
  if (profile.paidMemoryEvent.empty()) return;
  GameManager::Firebase->RecordMessageByEvent(
      profile.paidMemoryEvent, {{"Memory", VantorUtility::GetSystemMemory()}, {"Value", paid.value / kMicros}});
}

void AdUnitBase::Say(const AdLogLine& line, std::string_view detail) const {
  // Kept in a named variable because make_format_args holds references to its arguments.
  const std::string id = CurAdsId().value_or("");
  if (!line.format.empty()) Log::Write(line.level, line.format, fmt::make_format_args(id, detail));
}

}  // namespace pellor
