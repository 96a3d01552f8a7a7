#pragma once

#include "engine/scene/node.h"

/// Between nodes and the pixels of the screen, which count from its top left corner.
namespace pellor::ScreenPositionUtil {

/// The canvas height by whole multiples of its width: 1920, 2160, 3240 and so on.
float RealHeight();
Vec2 GetScreenCenterPos();
/// Stretches the node downwards until its lower edge lies on this row of pixels.
void RectTransfromResize(Node& rect, float targetY);
/// Anchors the node to the point of its parent where it stands.
void AnchorsPivotAdapt(Node& node);

/// Every node that would catch a touch at this pixel, topmost first.
std::vector<Node*> RaycastAll(Vec2 pixel);
/// The topmost one's `T`, or null.
template <class T>
T* RaycastFindClick(Vec2 pixel) {
  const std::vector<Node*> hits = RaycastAll(pixel);
  return hits.empty() ? nullptr : hits.front()->GetComponent<T>();
}
/// The first `T` among them all, or null.
template <class T>
T* RaycastFindClickMul(Vec2 pixel) {
  for (const Node* hit : RaycastAll(pixel)) {
    if (T* match = hit->GetComponent<T>()) return match;
  }
  return nullptr;
}

}  // namespace pellor::ScreenPositionUtil
