/*
 * Converts between screen pixels and canvas units to size, anchor and find nodes. Pixel rows count
 * downwards while canvas heights count upwards, hence the subtractions in the resizing.
 */
#include "widgets/helpers/screen_position_util.h"

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace pellor::ScreenPositionUtil {

float RealHeight() {
  const glm::ivec2 screen = Screen::PixelSize();
  // Integer division: 1080 by 2400 pixels gives 2, so a height of 2160. A width of zero falls back
  // to the reference height.
  const int ratio = screen.x == 0 ? 0 : screen.y / screen.x;
  return ratio < 2 ? kReferenceSize.y : static_cast<float>(ratio) * kReferenceSize.x;
}

Vec2 GetScreenCenterPos() { return Screen::PixelSize() / 2; }

void RectTransfromResize(Node& rect, float targetY) {
  const float pixelsBelow = targetY - Screen::CanvasToPixel(rect.CanvasPosition()).y;
  // The distance to the target row, less the half already below a centred pivot. With a pixel to a
  // unit, a node 200 high centred at row 960 with target 1160 grows by 100, and moving down by 50
  // keeps its top edge still.
  const float growth = RealHeight() * pixelsBelow / static_cast<float>(Screen::PixelSize().y) - rect.Size().y / 2;
  rect.anchoredPosition.y -= growth / 2;
  rect.sizeDelta.y += growth;
}

void AnchorsPivotAdapt(Node& node) {
  const Rect parent = node.Parent()->LocalRect();
  // A parent with no size gives no anchor to divide by: the node keeps its place.
  if (parent.Empty()) return;
  // Measured before the anchors change, since the size depends on them. Once they meet in one
  // point, `sizeDelta` is the whole size.
  const Vec2 size = node.Size();
  node.anchorMin = node.anchorMax = (node.LocalPosition() - parent.min) / parent.Size();
  node.anchoredPosition = Vec2(0);
  node.sizeDelta = size;
}

std::vector<Node*> RaycastAll(Vec2 pixel) {
  // Each hit steps aside to uncover the next.
  std::vector<Node*> hits;
  while (Node* hit = Scene::Instance().HitTest(Screen::PixelToCanvas(pixel))) {
    hit->catchesTouches = false;
    hits.push_back(hit);
  }
  // Restored only after the search, or the same node would be hit forever.
  for (Node* hit : hits) hit->catchesTouches = true;
  return hits;
}

}  // namespace pellor::ScreenPositionUtil
