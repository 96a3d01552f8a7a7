#pragma once

#include "services/ads/units/banner_ad_unit.h"
#include "services/ads/units/full_screen_ad_unit.h"

/// The second network's units. Their ads keep for ever, and they report no income.
namespace pellor {

class RewardAds_Yandex final : public RewardAdUnit {
 public:
  RewardAds_Yandex();
};

class InterstitialAds_Yandex final : public FullScreenAdUnit {
 public:
  InterstitialAds_Yandex();
};

class BannerAds_Yandex final : public BannerAdUnit {
 public:
  static constexpr int BannerHeighDp = 50;

  BannerAds_Yandex();

  AdSize GetAdSize() override;
  int GetBannerHeightPixel() const;

 private:
  /// The room kept is the height asked for, whatever the banner that came.
  int MeasureHeight() const override;
};

}  // namespace pellor
