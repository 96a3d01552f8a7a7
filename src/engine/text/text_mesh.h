#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/text.h"
#include "engine/text/text_preset.h"
#include "engine/text/typesetting.h"

namespace pellor {

/// The quads of a block of text. They are drawn in three coats, so that no outline or shadow covers a neighbour's fill.
class TextMesh {
 public:
  /// `corner` is where the block's bottom left goes. `modify`, if any, may bend or colour the glyphs.
  void Build(const TextBlock& block, Vec2 corner, float fontSize, const TextPreset& style,
             const std::function<void(std::span<GlyphQuad>)>& modify);
  /// Shows the glyphs of the first `characterLimit` characters, or all when it is negative.
  void Draw(DrawList& list, const Affine& toCanvas, const Color& tint, int characterLimit) const;

 private:
  /// Neighbouring glyphs that can be drawn in one go.
  struct Run {
    std::shared_ptr<Texture> page;
    bool tagged = false;
    size_t first = 0;
    size_t end = 0;
  };

  /// Where a glyph's ink lies in its quad, in fractions of it from its bottom left, and the quad's size in ems.
  struct Ink {
    Vec2 min, max, ems;
  };

  TextPreset preset;
  float emSize = 0;
  std::vector<Ink> inks;
  std::vector<Run> runs;
  std::vector<GlyphQuad> glyphs;
  std::vector<Quad> fills;
  /// The same quads in white, for outline and shadow.
  std::vector<Quad> silhouettes;
  /// Each coat's quads cut to what it can shade, where the text is drawn large enough; none if glyphs were modified.
  std::vector<Quad> trimmedFills, trimmedOutlines, trimmedShadows;
  bool trimmable = false;
  /// The smallest em among the glyphs, in the text's units.
  float leastGlyphSize = 0;
  /// For each coat (shadow, outline, fill) and run, what the draw list was given last, so that it can copy the
  /// vertices it made then; and the characters shown and the quads chosen then.
  static constexpr int kCoats = 3;
  mutable std::vector<DrawList::Memo> memos;
  mutable size_t memoShown = 0;
  mutable bool memoTrimmed = false;
};

}  // namespace pellor
