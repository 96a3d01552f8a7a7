#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pellor {

/// How a text is painted, as given in `assets/text/presets.json`. Lengths are in ems, so a preset suits every size.
struct TextPreset {
  /// Plain white for an empty name or "None", and for an unknown one, which is reported. It lasts as long as the
  /// engine.
  static const TextPreset& Named(std::string_view name);
  static std::vector<std::string> Names();

  Color fillTop = kWhite;
  Color fillBottom = kWhite;
  Color outline{0};
  float outlineWidth = 0;
  /// Cast by the outlined shape.
  Color shadow{0};
  Vec2 shadowOffset{0};
  float shadowSoftness = 0;
};

}  // namespace pellor
