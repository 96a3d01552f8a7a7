#pragma once

#include "engine/core/math.h"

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
  /// Drawn no larger than this fraction of `fontSize`, so that texts side by side can share the scale of the one that
  /// had to shrink most.
  float maxScale = 1;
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

}  // namespace pellor
