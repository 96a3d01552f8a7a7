#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/scene/graphic.h"

namespace pellor {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
/// Which sides of the node follow the text's preferred size.
enum class TextFit { None, Width, Height, Both };

/// How a text is set. Each field is also a layout attribute.
struct TextFormat {
  float fontSize = 48;
  /// A text too big for its box is drawn smaller, down to this fraction of `fontSize`, and past that ends in an
  /// ellipsis.
  float minScale = 0.5f;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  TextFit fit = TextFit::None;
  bool wrap = false;
  /// Reads `<color=#rrggbb>` and `<size=40>` tags. Turn it off for text that players wrote.
  bool markup = true;
  /// Paragraphs run right to left, and `Left` and `Right` swap in wrapped text.
  bool rightToLeft = false;
  /// Extra space, in canvas units.
  float characterSpacing = 0;
  float lineSpacing = 0;
  Insets padding;

  bool operator==(const TextFormat&) const = default;
};

/// One drawn glyph in its node's space.
struct GlyphQuad {
  Quad quad;
  /// The middle of its advance, on the baseline.
  Vec2 origin{0};
  /// Counted in characters as shown, without tags.
  int character = 0;
  int line = 0;
};

/// UTF-8 text in logical order, shaped, wrapped and drawn from distance fields with the fonts' fallback chain. It is
/// laid out again only when the text, the format, the font or the box changes.
class Text : public Graphic {
 public:
  const std::string& GetText() const;
  void SetText(std::string_view utf8);
  /// A font's address. Characters that it lacks come from the other fonts.
  void SetFont(std::string_view address);
  /// The name of a preset: fill, outline and shadow. Empty is plain.
  void SetPreset(std::string_view name);
  const std::string& Preset() const;

  /// At the full font size, padding included. With `wrap`, lines break at `maxWidth`.
  Vec2 PreferredSize(float maxWidth);
  /// For the node's present width.
  Vec2 PreferredSize();
  /// How many lines another text would take in this box.
  int CountLines(std::string_view utf8);
  int LineCount();
  int CharacterCount();
  /// Around what is drawn, in the node's space.
  Rect TextBounds();
  /// Lays the text out now, applies `fit`, and runs `modifyGlyphs` again.
  void Rebuild();

  void Draw(DrawList& list, const Placement& placement) override;

  TextFormat format;
  /// Negative shows all.
  int maxVisibleCharacters = -1;
  /// Runs on the glyphs after every layout, to bend or colour them.
  std::function<void(std::span<GlyphQuad>)> modifyGlyphs;
};

}  // namespace pellor
