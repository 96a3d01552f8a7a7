#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

/// The three spaces. Pixels run from the screen's top left corner, y down. The canvas has its origin at the screen's
/// centre, y up, and is 1080 x 1920 units or more. A world unit is 960 canvas units.
namespace pellor {

inline constexpr Vec2 kReferenceSize{1080, 1920};
inline constexpr float kWorldUnit = 960;

namespace Screen {

glm::ivec2 PixelSize();
void SetPixelSize(glm::ivec2 size);
Signal<>& OnResize();

float PixelsPerUnit();
/// All of the screen in canvas units. On a screen wider than 9:16 it reaches past the scene's root at the sides.
Rect Canvas();
/// The part clear of notches and system bars, in pixels.
Rect SafeArea();
void SetSafeInsets(const Insets& pixels);

Vec2 PixelToCanvas(Vec2 pixel);
Vec2 CanvasToPixel(Vec2 point);
/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 ViewportToWorld(Vec2 fraction);

}  // namespace Screen
}  // namespace pellor
