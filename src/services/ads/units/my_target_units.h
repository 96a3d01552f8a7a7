#pragma once

#include "services/ads/units/banner_ad_unit.h"
#include "services/ads/units/full_screen_ad_unit.h"

/// The third network's units, whose ids are slot numbers. The ads manager does not use them at present.
namespace pellor {

class RewardAds_MyTarget final : public RewardAdUnit {
 public:
  RewardAds_MyTarget();

  bool Show(std::string_view tag) override;

 private:
  void Announce(Ending ending) override;
};

class InterstitialAds_MyTarget final : public FullScreenAdUnit {
 public:
  InterstitialAds_MyTarget();

 private:
  bool RefusesLoad() override { return ad != nullptr; }
  void Announce(Ending ending) override;
};

class BannerAds_MyTarget final : public BannerAdUnit {
 public:
  BannerAds_MyTarget();

  /// Leaves the queue and the time-out running.
  void Dispose() override { DropBanner(); }
  AdSize GetAdSize() override;
  /// The screen's height in density-independent pixels.
  float GetHeightAllDP() const;

 private:
  int MeasureHeight() const override;
  void Place(BannerAd& banner) override;
};

}  // namespace pellor
