#pragma once

#include "platform/ads/ad_network.h"

namespace pellor {

/// A network of test ads, drawn by the `StandInPresenter` and steered by the `ads` settings.
class DesktopAdNetwork final : public AdNetwork, public Object {
 public:
  explicit DesktopAdNetwork(AdNetworkId id) : id(id) {}

  void Initialize(Owner owner, OutcomeCallback done) override;
  std::unique_ptr<FullScreenAd> CreateFullScreenAd(AdFormat format, std::string unitId) override;
  std::unique_ptr<BannerAd> CreateBanner(std::string unitId, AdSize size) override;
  AdSize GetAdaptiveBannerSize(int width) const override;

 private:
  AdNetworkId id;
};

}  // namespace pellor
