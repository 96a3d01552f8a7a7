#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_format.h"

/// Breaks shaped text into lines, shrinks it to its box and puts each glyph in its place.
namespace pellor {

class Font;

struct PlacedGlyph {
  const Font* font = nullptr;
  uint32_t id = 0;
  Vec2 pen{0};
  /// The middle of its cluster's advance, on the baseline.
  Vec2 origin{0};
  float size = 0;
  std::optional<Color> color;
  int character = 0;
  int line = 0;
};

/// Lines aligned with each other, from (0, 0) at the bottom left to `size`.
struct TextBlock {
  /// In logical order.
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{0};
  /// How far across the room left over, and how far up, the block belongs.
  Vec2 gravity{0.5f};
  /// Below 1 when it had to shrink.
  float scale = 1;
  int lineCount = 0;
  /// The character that each line begins with, counted as shown; -1 for an empty line.
  std::vector<int> lineStarts;
  int characterCount = 0;
  /// Even at the smallest scale it did not fit, so a word was split or the text ends in an ellipsis.
  bool cut = false;
  /// The last line is a single word that the line above could have kept company.
  bool lonelyLastWord = false;
};

/// A side of `room` may be infinite. Padding and `fit` are the caller's matter.
TextBlock Typeset(std::string_view utf8, const TextFormat& format, const Font& font, Vec2 room);

}  // namespace pellor
