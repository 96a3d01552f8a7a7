#include "services/ads/units/full_screen_ad_unit.h"

#include "engine/core/time.h"
#include "framework/events/event_component.h"
#include "services/ads/ad_events.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

constexpr double kLifeSeconds = 7200;

}  // namespace

bool FullScreenAdUnit::IsLoaded() {
  if (IsExpired()) {
    Dispose();
    QueueReload();
  }
  return ad && (profile.expires ? IsLoad : ad->IsLoaded());
}

bool FullScreenAdUnit::Show(std::string_view tag) {
  if (IsExpired()) {
    Say(profile.expired);
    userData = tag;
    Finish(Ending::Expired);
    return false;
  }
  if (!IsLoaded() || !ad->IsLoaded()) return false;
  userData = tag;
  isShowing = true;
  loadAdsTimeOut = -1;
  if (profile.network == AdNetworkId::MyTarget) IsLoad = false;
  GameManager::CurState = profile.stateLabel;
  ShowAdsCanvas(true, [this] { ad->Show(); });
  return true;
}

void FullScreenAdUnit::Dispose() {
  IsLoad = false;
  isShowing = false;
  ad.reset();
  userData.clear();
  AdUnitBase::Dispose();
}

void FullScreenAdUnit::StartLoad(const std::string& id) {
  ad = Network().CreateFullScreenAd(profile.format, id);
  ListenToAdEvents(*ad);
  if (!profile.displayed.format.empty()) ad->onDisplayed.Add(this, [this] { Say(profile.displayed); });
  ad->onClosed.Add(this, [this] {
    Say(profile.closed);
    Post(*ad, [this] { Finish(Ending::Closed); });
  });
  ad->onFailedToShow.Add(this, [this](std::string error) { Post(*ad, [this, error] { OnFailedToShow(error); }); });
  ad->Load();
}

void FullScreenAdUnit::OnLoaded() {
  AdUnitBase::OnLoaded();
  if (profile.expires) loadedAdLifeTime = Time::RealNow() + kLifeSeconds;
}

// An ad on screen is not dropped when its time runs out: its close, and with it the player's reward, would be lost.
bool FullScreenAdUnit::IsExpired() const { return !isShowing && Time::RealNow() >= loadedAdLifeTime; }

void FullScreenAdUnit::OnFailedToShow(const std::string& error) {
  Say(profile.failedToShow, error);
  // The game never left the front, so no return of focus will clear this: left set, it would keep the board's
  // pause menu and the reminders away after the player's next real trip to the background.
  GameManager::CurState.reset();
  Finish(Ending::FailedToShow);
}

void FullScreenAdUnit::Finish(Ending ending) {
  Announce(ending);
  Dispose();
  QueueReload();
}

void RewardAdUnit::Dispose() {
  isUserEarnedReward = false;
  FullScreenAdUnit::Dispose();
}

void RewardAdUnit::StartLoad(const std::string& id) {
  FullScreenAdUnit::StartLoad(id);
  ad->onRewarded.Add(this, [this](double amount) { isUserEarnedReward |= !profile.rewardNeedsAmount || amount > 0; });
}

void RewardAdUnit::OnLoaded() {
  FullScreenAdUnit::OnLoaded();
  GameManager::Event->Fire(RewardAdLoadCompleteEventArgs{});
}

void RewardAdUnit::Announce(Ending ending) {
  GameManager::Event->Fire(RewardAdEarnedRewardEventArgs{IsEarned(ending), userData});
  RecordOutcome(ending);
}

void RewardAdUnit::RecordOutcome(Ending ending) const {
  if (!IsEarned(ending)) return Log::Warning("User not earned reward!");
  if (ending != Ending::Expired) GameManager::Firebase->RecordMessageByEvent("Reward_Ads_Complete");
}

}  // namespace pellor
