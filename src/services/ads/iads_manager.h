#pragma once

#include <string_view>

namespace pellor {

/// What the ads component needs of whatever chooses the network and keeps its ads loaded.
class IAdsManager {
 public:
  virtual ~IAdsManager() = default;

  virtual bool IsRemovePopupAds() = 0;
  virtual void SetIsRemovePopupAds(bool value) = 0;
  virtual bool IsUseMytarget() const = 0;
  virtual void SetIsUseMytarget(bool value) = 0;
  virtual bool IsInitComplete() const = 0;
  virtual void SetIsInitComplete(bool value) = 0;

  virtual void Init() = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void RequestAds() = 0;
  virtual bool CheckInterstitialAdIsLoaded() = 0;
  virtual bool CheckRewardedAdIsLoaded() = 0;
  virtual bool CheckNativeAdIsLoaded() = 0;
  virtual bool ShowInterstitial() = 0;
  virtual bool ShowRewardedAd(std::string_view rewardType) = 0;
  virtual bool ShowNative(std::string_view nativeType) = 0;
  virtual void SetChildDirectedTreatment(bool open) = 0;
  virtual int GetBannerAdsHeight() = 0;
  /// The banner's height once one has been asked for, before it arrives as well as after: screens keep its room from
  /// the start, rather than jump when it comes. 0 while no banner is due.
  virtual int GetReservedBannerHeight() = 0;
  virtual void ReLoadNativeBanner() = 0;
  virtual void OnApplicationQuit() = 0;
};

}  // namespace pellor
