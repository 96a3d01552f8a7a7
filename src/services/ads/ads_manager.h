#pragma once

#include "services/ads/ads_id_lists.h"
#include "services/ads/iads_manager.h"
#include "services/ads/units/ad_unit_base.h"

namespace pellor {

/// Chooses the network once a run, and asks for each kind of ad once the player has reached its level. From then on the
/// units reload themselves.
class AdsManager final : public IAdsManager, public Object {
 public:
  bool IsRemovePopupAds() override;
  /// Units dropped here do not come back in this run.
  void SetIsRemovePopupAds(bool value) override;
  bool IsUseMytarget() const override;
  void SetIsUseMytarget(bool value) override;
  bool IsInitComplete() const override { return isInitComplete; }
  void SetIsInitComplete(bool value) override { isInitComplete = value; }

  void Init() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void RequestAds() override;
  bool CheckInterstitialAdIsLoaded() override;
  bool CheckRewardedAdIsLoaded() override { return rewardAdUnit && rewardAdUnit->IsLoaded(); }
  bool CheckNativeAdIsLoaded() override { return false; }
  bool ShowInterstitial() override { return !IsRemovePopupAds() && interstitialAdUnit && interstitialAdUnit->Show({}); }
  bool ShowRewardedAd(std::string_view rewardType) override { return rewardAdUnit && rewardAdUnit->Show(rewardType); }
  bool ShowNative(std::string_view) override { return false; }
  void SetChildDirectedTreatment(bool open) override;
  int GetBannerAdsHeight() override { return ShowBanner() ? bannerAdUnit->GetHeight() : 0; }
  int GetReservedBannerHeight() override;
  void ReLoadNativeBanner() override;
  void OnApplicationQuit() override;

  /// Whether the banner is up; it needs no showing.
  bool ShowBanner() { return bannerAdUnit && !IsRemovePopupAds() && bannerAdUnit->IsLoaded(); }
  void ClearInterstitialAd() { interstitialAdUnit.reset(); }
  void ClearBannerAd() { bannerAdUnit.reset(); }
  void ClearNativeBannerAd() { nativeBannerAdUnit.reset(); }
  void ClearNativeAd() {}

 private:
  using Loader = void (AdsManager::*)(const AdsIdChoice&);

  void InitAdmob();
  void InitYandex();
  void OnAdmobInitialized(const Outcome& status);
  /// False when the device has no room for ads.
  bool RequestOnce(bool& requested, std::string_view type, Loader load);
  void CreateAndLoadRewardedAd(const AdsIdChoice& choice);
  void CreateAndLoadInterstitialAd(const AdsIdChoice& choice);
  void CreateAndLoadBannerAd(const AdsIdChoice& choice);
  void CreateAndLoadNativeBannerAd(const AdsIdChoice& choice);
  void CreateAndLoadNativeAd(const AdsIdChoice&) {}
  /// A device short of memory takes no banner, unless the remote settings allow one.
  bool BannerFitsDevice();
  std::string_view PopupAdsAllowedText() { return IsRemovePopupAds() ? "False" : "True"; }

  AdsIdLists idLists;
  std::deque<AdsEvent> adsEventQueue;
  std::unique_ptr<AdUnitBase> interstitialAdUnit, rewardAdUnit, bannerAdUnit, nativeBannerAdUnit;
  bool isInitComplete = false;
  bool isInit = false;
  /// Read from the player's data on first use.
  std::optional<bool> isRemovePopupAds;
  bool isRequestInterstitialAd = false;
  bool isRequestRewardAd = false;
  bool isRequestBannerAd = false;
  bool isUseAdmobSdk = false;
};

}  // namespace pellor
