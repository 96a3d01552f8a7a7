#pragma once

#include "services/ads/units/ad_unit_base.h"

namespace pellor {

/// A unit whose ad appears at the bottom of the screen once loaded, and stays.
class BannerAdUnit : public AdUnitBase {
 public:
  bool IsLoaded() override { return bannerAd && IsLoad; }
  bool Show(std::string_view userData) override;
  void Dispose() override;
  int GetHeight() override;
  int ExpectedHeight() override;

  virtual AdSize GetAdSize() = 0;

 protected:
  using AdUnitBase::AdUnitBase;

  void StartLoad(const std::string& id) override;
  void OnLoaded() override;
  void OnFailedToLoad(const std::string& error) override;
  /// Asked once a run.
  virtual int MeasureHeight() const;
  /// Asked once for each banner made; it stays at the bottom centre unless moved here.
  virtual void Place(BannerAd&) {}
  void DropBanner();

 private:
  std::unique_ptr<BannerAd> bannerAd;
  int heightRatio = 0;
};

}  // namespace pellor
