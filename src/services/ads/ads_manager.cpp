/*
 * Owns one ad unit for each kind of ad and drives them from a single network, chosen in `Init`.
 * `RequestAds` checks level, memory and the player's removal of ads, then queues a delayed load
 * for each kind; `Update` ticks the units and works through that queue. `isInit` guards both, and
 * is set as soon as a network is begun, whereas `isInitComplete` waits for Admob's callback. Any
 * unit pointer can be null, before `Init` or after ads are removed, so each use checks it.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "framework/constant.h"
#include "platform/device/device.h"
#include "player/data/player_data_component.h"
#include "services/ads/units/admob_units.h"
#include "services/ads/units/yandex_units.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"
#include "services/core/system_info_manager.h"

namespace pellor {
namespace {

namespace Remote = Constant::RemoteConfig;

constexpr int kFirstAdLevel = 8;
constexpr float kRequestDelay = 2;
constexpr float kAdVolume = 0.3f;
/// How tall the banners of both networks are, in device-independent pixels.
constexpr float kBannerDp = 50;

AdNetwork& Admob() { return AdNetwork::Instance(AdNetworkId::Admob); }

void Load(AdUnitBase* unit, const AdsIdChoice& choice) {
  // Loads run from the queue about two seconds or more after the request, and the unit may have
  // been dropped by then. The rule is set before the load, so that the load goes by the rule that
  // came with its list.
  if (!unit || unit->IsLoaded()) return;
  unit->SetAdsIdRule(choice.rule);
  unit->LoadAd(choice.ids);
}

}  // namespace

bool AdsManager::IsRemovePopupAds() {
  if (!isRemovePopupAds) isRemovePopupAds = GameManager::PlayerData->IsRemoveAds();
  return *isRemovePopupAds;
}

void AdsManager::SetIsRemovePopupAds(bool value) {
  if (value != IsRemovePopupAds()) {
    isRemovePopupAds = value;
    GameManager::PlayerData->SetIsRemoveAds(value);
  }
  // Clearing is not tied to a change of value: passing true again still drops units that exist.
  // Passing false only stores the flag and creates nothing.
  if (!value) return;
  Log::Info("IsRemovePopupAds:{0}", "True");
  ClearInterstitialAd();
  ClearBannerAd();
  ClearNativeBannerAd();
}

bool AdsManager::IsUseMytarget() const { return GameManager::PlayerData->IsUseMytarget(); }

void AdsManager::SetIsUseMytarget(bool value) { GameManager::PlayerData->SetIsUseMytarget(value); }

void AdsManager::Init() {
  // Testing `isInit` as well stops a second start while Admob's callback is still pending. When
  // `InitAdmob` turns back for lack of memory neither flag is set, so a later call tries again.
  if (GameManager::PlayerData->NowLevel() < kFirstAdLevel || isInitComplete || isInit) return;
  isUseAdmobSdk =
      GameManager::Firebase->GetBool(Remote::If_Use_AdmobSDK, RemoteDefault::If_Use_AdmobSDK) && !IsUseMytarget();
  isUseAdmobSdk ? InitAdmob() : InitYandex();
}

void AdsManager::InitAdmob() {
  if (!SystemInfoManager::IsCanInitAdmob()) {
    return GameManager::Firebase->RecordMessageByEvent("No_Can_Init_Admob_Case_Lower_Memory200M");
  }
  isInit = true;
  rewardAdUnit = std::make_unique<RewardAds_Admob>();
  interstitialAdUnit = std::make_unique<InterstitialAds_AdMob>();
  bannerAdUnit = std::make_unique<BannerAds_Admob>();
  // This works only because `isUseAdmobSdk` is already set, and it comes before `Initialize` so
  // that the configuration is in place when the network starts.
  SetChildDirectedTreatment(GameManager::PlayerData->KidMode());
  try {
    Log::Info("Init MobileAds...");
    Admob().Initialize(this, [this](const Outcome& status) { OnAdmobInitialized(status); });
  } catch (const std::exception& failure) {
    Log::Error("MobileAds.Initialize Error {0}", failure.what());
  }
}

void AdsManager::OnAdmobInitialized(const Outcome& status) {
  // The start counts as complete even when the status reports a failure; that is only logged.
  isInitComplete = true;
  if (!status.Done()) Log::Debug("MobileAds.Initialize fail! initStatus is Null!");
  // Ads fall silent only when music and sound are both off. With one of them on, they play at 0.3.
  const bool muted = GameManager::PlayerData->MusicMuted() && GameManager::PlayerData->AudioMuted();
  Admob().applicationMuted = muted;
  Admob().applicationVolume = muted ? 0 : kAdVolume;
}

void AdsManager::InitYandex() {
  // This network has no callback to wait for here, so both flags are set at once.
  isInitComplete = true;
  isInit = true;
  interstitialAdUnit = std::make_unique<InterstitialAds_Yandex>();
  rewardAdUnit = std::make_unique<RewardAds_Yandex>();
  bannerAdUnit = std::make_unique<BannerAds_Yandex>();
}

void AdsManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (GameManager::IsOnApplicationPase || !isInit) return;
  for (AdUnitBase* unit : {interstitialAdUnit.get(), rewardAdUnit.get(), bannerAdUnit.get()}) {
    if (unit) unit->Update(elapseSeconds, realElapseSeconds);
  }

  if (adsEventQueue.empty()) return;
  // One entry is handled per frame, and one that is still waiting goes to the back, so entries
  // take turns counting down: alone, a two-second delay takes two seconds, but with three waiting
  // each takes about six. The entry leaves the queue before its action runs, so the action may
  // queue more.
  AdsEvent head = std::move(adsEventQueue.front());
  adsEventQueue.pop_front();
  head.delayTime -= elapseSeconds;
  if (head.delayTime > 0) return adsEventQueue.push_back(std::move(head));
  head.action();
}

void AdsManager::RequestAds() {
  if (!isInit) return;
  Log::Info("AdsManager.RequestAds");
  const int level = GameManager::PlayerData->NowLevel();
  const auto startLevel = [](std::string_view key, int fallback) {
    return GameManager::Firebase->GetInt(key, fallback);
  };

  // Rewarded ads come first because they stay after the player removes the others. A refusal for
  // lack of memory ends the whole request, and the next call tries again from the first kind not
  // yet requested.
  if (!RequestOnce(isRequestRewardAd, "Reward", &AdsManager::CreateAndLoadRewardedAd) || IsRemovePopupAds()) return;
  if (level > startLevel(Remote::Show_Interstitial_Start_Level, RemoteDefault::Show_Interstitial_Start_Level) &&
      !RequestOnce(isRequestInterstitialAd, "Interstitial", &AdsManager::CreateAndLoadInterstitialAd)) {
    return;
  }
  // The level itself counts here, but not for interstitials: with both settings at 10, banners
  // begin at level 10 and interstitials at 11.
  if (level >= startLevel(Remote::Show_Banner_Start_Level, RemoteDefault::Show_Banner_Start_Level)) {
    RequestOnce(isRequestBannerAd, "Banner", &AdsManager::CreateAndLoadBannerAd);
  }
}

bool AdsManager::RequestOnce(bool& requested, std::string_view type, Loader load) {
  if (requested) return true;
  if (!SystemInfoManager::IsCanLoadAdmob()) return false;
  requested = true;
  // The ids are chosen when the action runs, not when it is queued, so remote values that arrive
  // in between still count. `type` is held as a view, which suits the string literals passed here;
  // a temporary string would be gone by then.
  adsEventQueue.push_back(
      {[=, this] { (this->*load)(idLists.GetAdsTypeIdsAndRule(type, isUseAdmobSdk)); }, kRequestDelay});
  return true;
}

void AdsManager::CreateAndLoadRewardedAd(const AdsIdChoice& choice) {
  Log::Info("CreateAndLoadRewardedAd:{0}", Describe(choice.ids));
  Load(rewardAdUnit.get(), choice);
}

void AdsManager::CreateAndLoadInterstitialAd(const AdsIdChoice& choice) {
  Log::Info("CreateAndLoadInterstitialAd:{0}:{1}", PopupAdsAllowedText(), Describe(choice.ids));
  if (!IsRemovePopupAds()) Load(interstitialAdUnit.get(), choice);
}

void AdsManager::CreateAndLoadBannerAd(const AdsIdChoice& choice) {
  if (!BannerFitsDevice()) return;
  Log::Info("CreateAndLoadBannerAd:{0}:{1}", PopupAdsAllowedText(), Describe(choice.ids));
  if (!IsRemovePopupAds()) Load(bannerAdUnit.get(), choice);
}

bool AdsManager::BannerFitsDevice() {
  return GameManager::Firebase->GetBool(Remote::If_Low_Device_Load_Banner, RemoteDefault::If_Low_Device_Load_Banner) ||
         !SystemInfoManager::IsSurpLowMenorySize();
}

// The room is kept from the moment a banner is due, so nothing jumps when it comes; offline too, where it shows the
// screen's own backdrop or scenery beneath the lifted controls rather than a bare band.
int AdsManager::GetReservedBannerHeight() {
  if (ShowBanner()) return GetBannerAdsHeight();
  // No network starts below level 8, so a remote start level of 5 still reserves no room until 8.
  const int bannerLevel =
      std::max(kFirstAdLevel,
               GameManager::Firebase->GetInt(Remote::Show_Banner_Start_Level, RemoteDefault::Show_Banner_Start_Level));
  if (IsRemovePopupAds() || !BannerFitsDevice() || GameManager::PlayerData->NowLevel() < bannerLevel) return 0;
  // The unit exists but its banner isn't loaded, so this is the height it expects, not one
  // measured.
  if (bannerAdUnit) return bannerAdUnit->ExpectedHeight();
  // Before a network is chosen: both networks' banners are this tall.
  return static_cast<int>(kBannerDp * Device::Instance().Density() / Screen::PixelsPerUnit());
}

void AdsManager::CreateAndLoadNativeBannerAd(const AdsIdChoice& choice) {
  Log::Info("CreateAndLoadNativeBannerAd:{0}:{1}", PopupAdsAllowedText(), Describe(choice.ids));
}

bool AdsManager::CheckInterstitialAdIsLoaded() {
  const bool loaded = interstitialAdUnit && interstitialAdUnit->IsLoaded();
  if (loaded && isUseAdmobSdk && !SystemInfoManager::IsCanShowAdmob()) {
    GameManager::Firebase->RecordMessageByEvent("No_Can_Show_Admob_Case_Lower_Memory120M");
  }
  return loaded;
}

void AdsManager::SetChildDirectedTreatment(bool open) {
  if (isUseAdmobSdk) Admob().requestConfiguration = {open, open ? "G" : ""};
}

void AdsManager::ReLoadNativeBanner() {
  Log::Debug("ReLoadNativeBanner");
  CreateAndLoadNativeBannerAd(idLists.GetAdsTypeIdsAndRule("NativeBanner", isUseAdmobSdk));
}

void AdsManager::OnApplicationQuit() {
  for (AdUnitBase* unit :
       {interstitialAdUnit.get(), rewardAdUnit.get(), bannerAdUnit.get(), nativeBannerAdUnit.get()}) {
    if (unit) unit->Dispose();
  }
}

}  // namespace pellor
