/*
 * Makes room for the banner by polling its reserved height each frame and, when that changes,
 * moving or resizing the node.
 */
#include "services/ads/banner_related_object.h"

#include "engine/layout/binder.h"
#include "services/ads/ads_component.h"

namespace pellor {

PELLOR_COMPONENT(BannerRelatedObject);

void BannerRelatedObject::Bind(Binder& bind) {
  originAnchoredPositionY = node->anchoredPosition.y;
  BIND(originAnchoredPositionY, effectDleta, keepsTop);
}

void BannerRelatedObject::Update() {
  const int height = GameManager::Ads ? GameManager::Ads->ReservedBannerHeight() : 0;
  const int growth = height - std::exchange(recordBannerHeight, height);
  if (growth == 0) return;
  if (keepsTop) node->sizeDelta.y += effectDleta * growth;
  const float share = keepsTop ? 1 - node->pivot.y : 1;
  // With `effectDleta` -1, pivot 0.5 and a height going from 0 to 100, the node shrinks by 100 and
  // rises by 50, so its top edge stays put.
  node->anchoredPosition.y = originAnchoredPositionY - effectDleta * height * share;
}

}  // namespace pellor
