/*
 * Holds the colour parser and the two longer operations on affine maps.
 */
#include "engine/core/math.h"

#include <charconv>

namespace pellor {

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character that is not a hex digit.
  if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  // "#ff000080" gives Rgb(0xff0000, 128 / 255), about half opaque.
  return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 255) / 255.0f);
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  const Vec2 half = glm::abs(rect.Size()) * 0.5f;
  // Absolute values add up the farthest corner: half sizes (2, 1) under a quarter turn reach (1,
  // 2).
  const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
  return {center - reach, center + reach};
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Undoes the translation in the inverse's own axes, which must therefore be set first.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace pellor
