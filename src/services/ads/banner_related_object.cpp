#include "services/ads/banner_related_object.h"

#include "engine/layout/binder.h"
#include "services/ads/ads_component.h"

namespace pellor {

PELLOR_COMPONENT(BannerRelatedObject);

void BannerRelatedObject::Bind(Binder& bind) {
  originAnchoredPositionY = node->anchoredPosition.y;
  BIND(originAnchoredPositionY, effectDleta);
}

void BannerRelatedObject::Update() {
  const int height = GameManager::Ads ? GameManager::Ads->BannerAdsHeight() : 0;
  if (std::exchange(recordBannerHeight, height) == height) return;
  node->anchoredPosition.y = originAnchoredPositionY - effectDleta * height;
}

}  // namespace pellor
