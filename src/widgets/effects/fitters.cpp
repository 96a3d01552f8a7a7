/*
 * Sizes a node against its parent. The two scalers take the ratio of parent size to node size on
 * both axes and work it out again in every LateUpdate, so they follow a change of either size. The
 * safe area fitter works only when enabled, turning screen pixels into insets.
 */
#include "widgets/effects/fitters.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace pellor {

PELLOR_COMPONENT(ShrinkToFit);
PELLOR_COMPONENT(GrowToCover);
PELLOR_COMPONENT(SafeAreaFitter);

void ShrinkToFit::LateUpdate() {
  const Vec2 room = node->Parent()->Size() / node->Size();
  // The tighter axis decides: a 200 by 100 node in a 100 by 100 parent has ratios 0.5 and 1, so it
  // scales to 0.5.
  node->scale = Vec2(std::min({room.x, room.y, 1.0f}));
}

void GrowToCover::LateUpdate() {
  const Vec2 room = node->Parent()->Size() / node->Size();
  node->scale = Vec2(std::max({room.x, room.y, 1.0f}));
}

void SafeAreaFitter::OnEnable() {
  const Rect pixels = Screen::SafeArea();
  const Vec2 topLeft = Screen::PixelToCanvas(pixels.min), bottomRight = Screen::PixelToCanvas(pixels.max);
  const Vec2 half = node->Parent()->Size() * 0.5f;
  Insets covered;
  // The canvas origin is its centre: with half.x 500 and topLeft.x -460, the left inset is 40.
  covered.left = std::max(0.0f, half.x + topLeft.x);
  covered.top = std::max(0.0f, half.y - topLeft.y);
  covered.right = std::max(0.0f, half.x - bottomRight.x);
  covered.bottom = std::max(0.0f, half.y + bottomRight.y);
  node->Stretch(covered);
}

}  // namespace pellor
