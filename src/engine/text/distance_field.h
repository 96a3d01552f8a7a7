#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace pellor {

/// A straight piece of a closed contour.
struct Segment {
  Vec2 from{0}, to{0};
};

/// The distance from each pixel's centre to the edge of a shape, a byte a pixel, row by row: 0 at `outside` pixels
/// beyond the edge and 255 at `inside` pixels within it. Contours may overlap; they are filled by the non-zero rule.
std::vector<uint8_t> DistanceField(std::span<const Segment> outline, glm::ivec2 size, float outside, float inside);

}  // namespace pellor
