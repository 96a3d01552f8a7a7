#pragma once

#include <memory>
#include <string_view>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "services/ads/ad_events.h"
#include "services/ads/iads_manager.h"

namespace pellor {

/// The one place where features ask for ads, show them and learn about them: `GameManager::Ads`.
class AdsComponent final : public KestrumComponent {
 public:
  static constexpr float DelayShowNative = 10;

  /// Starts the network once the remote values are in, or after ten seconds without them.
  void Init();
  void RequestAds();
  bool CheckInitComplete() const { return adsManager->IsInitComplete(); }

  bool CheckRewardedAdIsLoaded() { return adsManager->CheckRewardedAdIsLoaded(); }
  /// False when no ad is ready. Otherwise a `RewardAdEarnedRewardEventArgs` with this tag follows.
  bool ShowRewardedAd(std::string_view rewardType);
  bool CheckInterstitialAdIsLoaded() { return adsManager->CheckInterstitialAdIsLoaded(); }
  bool ShowInterstitialAd();
  /// In canvas units; 0 without a banner.
  int BannerAdsHeight() { return adsManager->GetBannerAdsHeight(); }
  int ReservedBannerHeight() { return adsManager->GetReservedBannerHeight(); }

  /// Whether interstitials and banners are off. Rewarded ads stay.
  bool IsRemovePopupAds() { return adsManager->IsRemovePopupAds(); }
  void SetIsRemovePopupAds(bool value) { adsManager->SetIsRemovePopupAds(value); }
  /// Forces the second network from the next run on.
  bool IsUseMytarget() const { return adsManager->IsUseMytarget(); }
  void SetIsUseMytarget(bool value) { adsManager->SetIsUseMytarget(value); }
  void SetChildDirectedTreatment(bool open) { adsManager->SetChildDirectedTreatment(open); }

  bool CheckNativeAdIsLoaded() { return adsManager->CheckNativeAdIsLoaded(); }
  bool ShowNativeAd(std::string_view nativeType);
  bool ShowBannerAd() const;
  void ReLoadNativeBanner() { adsManager->ReLoadNativeBanner(); }

 private:
  void Awake() override;
  void Update() override;
  Routine DelayInit();
  void OnApplicationFocus(bool focus);

  std::unique_ptr<IAdsManager> adsManager;
};

}  // namespace pellor
