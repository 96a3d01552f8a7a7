/*
 * Holds one display state and works out the scale, the canvas and the conversions from it at each
 * call, so none of them goes stale on a resize.
 */
#include "engine/scene/screen.h"

#include "engine/core/singleton.h"

namespace pellor::Screen {
namespace {

struct Display {
  glm::ivec2 size{kReferenceSize};
  Insets safeInsets;
  Signal<> onResize;
};

Display& State() { return Singleton<Display>(); }

}  // namespace

glm::ivec2 PixelSize() { return State().size; }

void SetPixelSize(glm::ivec2 size) {
  // At least one pixel each way keeps PixelsPerUnit above zero for the divisions by it.
  size = glm::max(size, 1);
  // The new size is stored before the signal goes out, so listeners already read it.
  if (std::exchange(State().size, size) != size) OnResize().Emit();
}

Signal<>& OnResize() { return State().onResize; }

float PixelsPerUnit() {
  // The smaller ratio fits the whole reference size: 1080 x 2400 pixels give min(1, 1.25) = 1 and
  // a canvas 2400 units high.
  const Vec2 ratio = Vec2(PixelSize()) / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

Rect Canvas() {
  const Vec2 half = Vec2(PixelSize()) / PixelsPerUnit() * 0.5f;
  return {-half, half};
}

Rect SafeArea() {
  const Insets& insets = State().safeInsets;
  return {{insets.left, insets.top}, Vec2(PixelSize()) - Vec2(insets.right, insets.bottom)};
}

void SetSafeInsets(const Insets& pixels) { State().safeInsets = pixels; }

Vec2 PixelToCanvas(Vec2 pixel) { return (pixel - Vec2(PixelSize()) * 0.5f) * Vec2(1, -1) / PixelsPerUnit(); }
Vec2 CanvasToPixel(Vec2 point) { return point * Vec2(1, -1) * PixelsPerUnit() + Vec2(PixelSize()) * 0.5f; }
Vec2 ViewportToWorld(Vec2 fraction) { return Canvas().At(fraction) / kWorldUnit; }

}  // namespace pellor::Screen
