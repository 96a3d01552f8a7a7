#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_format.h"

/// From characters to glyphs, before any line is broken. Measures are canvas units at the full font size.
namespace pellor {

class Font;

struct ShapedGlyph {
  uint32_t id = 0;
  /// From its cluster's left end.
  Vec2 offset{0};
};

/// Glyphs that stay together, such as a letter with its marks.
struct Cluster {
  enum class Kind { Ink, Space, LineEnd };

  Kind kind = Kind::Ink;
  /// The first of its characters.
  int character = 0;
  int firstGlyph = 0;
  int glyphCount = 0;
  const Font* font = nullptr;
  float size = 0;
  std::optional<Color> color;
  /// Includes `spacing`, the part that is dropped at the end of a line.
  float advance = 0;
  float spacing = 0;
  /// Of bidirectional embedding: odd runs right to left.
  uint8_t level = 0;
  /// Its script stacks marks well above and below the line.
  bool tall = false;
  bool mayStartLine = false;
  /// It continues a coloured term, which a line should break inside only when the term is longer than the line.
  bool inTerm = false;
};

struct ShapedText {
  std::span<const ShapedGlyph> GlyphsOf(const Cluster& cluster) const {
    return std::span(glyphs).subspan(cluster.firstGlyph, cluster.glyphCount);
  }

  /// In logical order.
  std::vector<Cluster> clusters;
  std::vector<ShapedGlyph> glyphs;
  int characterCount = 0;
  bool rightToLeft = false;
};

/// The characters to show, as glyphs and clusters count them: without tags, and with control characters as spaces.
std::vector<StyledCharacter> CharactersOf(std::string_view utf8, const TextFormat& format);
/// Characters that `font` lacks come from the other fonts; those that all lack are reported and drawn as a box.
ShapedText Shape(std::string_view utf8, const TextFormat& format, const Font& font);

/// The rules by which lines break, as an ICU locale: empty for those common to all languages, "ja@lw=phrase" to keep
/// Japanese phrases whole. Thai and other scripts written without spaces break at the words of a dictionary under any.
void SetLineBreakRules(std::string_view locale);
/// Counts the changes of rules, so that a text laid out under others can tell.
int LineBreakRulesVersion();

}  // namespace pellor
