#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

}  // namespace glm

namespace pellor {

/// Matches a point within a hundredth of a unit.
MATCHER_P(IsNear, expected, "") { return glm::distance(Vec2(arg), Vec2(expected)) < 0.01f; }

}  // namespace pellor
