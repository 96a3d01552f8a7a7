#pragma once

#include "services/ads/units/banner_ad_unit.h"
#include "services/ads/units/full_screen_ad_unit.h"

/// The first network's units. They report their income, and its rewarded ads and interstitials go stale.
namespace pellor {

class RewardAds_Admob final : public RewardAdUnit {
 public:
  RewardAds_Admob();
};

class InterstitialAds_AdMob final : public FullScreenAdUnit {
 public:
  InterstitialAds_AdMob();

 private:
  void StartLoad(const std::string& id) override;
  void Announce(Ending ending) override;
};

class BannerAds_Admob : public BannerAdUnit {
 public:
  BannerAds_Admob();

  AdSize GetAdSize() override;

 protected:
  explicit BannerAds_Admob(const AdUnitProfile& profile) : BannerAdUnit(profile) {}
};

/// A banner that loads a fresh ad every so many frames.
class RefreshBannerAds_Admob final : public BannerAds_Admob {
 public:
  RefreshBannerAds_Admob();

  int RefreshFrameCount();
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Dispose() override;
  AdSize GetAdSize() override { return recordAdSize = BannerAds_Admob::GetAdSize(); }
  /// Stops the refreshing and whatever is pending, and leaves the banner up.
  void Clear();

 private:
  bool RefusesLoad() override { return false; }
  void OnLoaded() override;
  void OnFailedToLoad(const std::string& error) override;

  int64_t recordShowFrameCount = 0;
  int refreshFrameCount = -1;
  AdSize recordAdSize{0, 120};
};

class NativeAds_AdMob final : public FullScreenAdUnit {
 public:
  NativeAds_AdMob();

 private:
  void Announce(Ending ending) override;
};

}  // namespace pellor
