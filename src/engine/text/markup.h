#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pellor {

struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  std::optional<Color> color;
};

/// The characters to show. With `readTags`, `<color=#rrggbb>` and `<size=40>` hold until their closing tag or the end,
/// and may nest; anything else in angle brackets is shown as written.
std::vector<StyledCharacter> ReadMarkup(std::string_view utf8, float fontSize, bool readTags);

}  // namespace pellor
