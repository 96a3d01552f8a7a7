/*
 * Draws a dimming picture with an optional hole and decides which touches pass through it.
 * OpenHole sets the shape, which Draw, LetsThrough and Update all read. Update reports touches
 * through one-time callbacks once the delay since opening is over. World positions are multiplied
 * by kWorldUnit to compare them with canvas points.
 */
#include "widgets/guides/common_guide_image.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace pellor {

PELLOR_COMPONENT(CommonGuideImage);

namespace {

/// A multiple of eight, so that a rectangular hole gets its corners.
constexpr int kSpokes = 64;
constexpr float kBeyondTheScreen = 10000;

}  // namespace

void CommonGuideImage::OpenHole(HighlightAreaType type, Vec2 center, Vec2 reach) {
  hole = {type, center, reach};
  timer = 0;
}

void CommonGuideImage::OnReset() {
  hole.reset();
  raycastCenter.reset();
  raycastAll = false;
  onAreaClick = onTargetAreaClick = onNonTargetAreaClick = nullptr;
  node->catchesTouches = true;
}

bool CommonGuideImage::LetsThrough(Vec2 canvasPoint) const {
  // With raycastAll everything passes; without it and without a hole, nothing does.
  if (raycastAll || !hole) return raycastAll;
  // Dividing by the reach puts the hole's edge at 1 on each axis. With a reach of 100 by 50, an
  // offset of 80 by 60 becomes 0.8 by 1.2, outside a rectangle.
  const Vec2 offset = glm::abs(canvasPoint - raycastCenter.value_or(hole->center) * kWorldUnit) / hole->reach;
  return (hole->type == HighlightAreaType::Circle ? glm::length(offset) : std::max(offset.x, offset.y)) <= 1;
}

void CommonGuideImage::Update() {
  // The timer advances only while a hole is open, and touches before the delay is over are
  // ignored.
  if (!hole || (timer += Time::Delta()) < inputDelayTime || !Input::Instance().TouchBegan()) return;
  // Settled before any callback runs, since a callback may close or change the hole.
  const bool onTarget = LetsThrough(Input::Instance().PointerPosition());
  Log::Info("OnAreaClick");
  InvokeOnce(onAreaClick);
  Log::Info("{0}", onTarget ? "OnTargetAreaClick" : "OnNonTargetAreaClick");
  InvokeOnce(onTarget ? onTargetAreaClick : onNonTargetAreaClick);
}

void CommonGuideImage::Draw(DrawList& list, const Placement& placement) {
  if (!hole || !sprite) return Picture::Draw(list, placement);
  const auto spoke = [&](int index, Vec2 reach) {
    Vec2 direction = Direction(360.0f * static_cast<float>(index) / kSpokes);
    // Stretches the unit direction until its larger part is 1, moving it from the circle to a
    // square. At 45 degrees, 0.707 by 0.707 becomes 1 by 1, the corner.
    if (hole->type == HighlightAreaType::Rect) direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    return MeshVertex{hole->center * kWorldUnit + direction * reach, sprite->uv.Center()};
  };
  const Vec2 far(kBeyondTheScreen);
  std::array<Quad, kSpokes> ring;
  for (int index = 0; index < kSpokes; ++index) {
    // Each quad runs from the hole's edge out to the far distance. The last one ends at spoke 64,
    // a full turn, and so closes the ring.
    ring[index] = {spoke(index, hole->reach), spoke(index, far), spoke(index + 1, far), spoke(index + 1, hole->reach)};
  }
  list.Add(sprite->texture.get(), ring, {}, WithAlpha(color, color.a * placement.alpha));
}

}  // namespace pellor
