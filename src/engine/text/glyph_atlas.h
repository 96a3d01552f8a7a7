#pragma once

#include <map>
#include <memory>

#include "engine/render/draw_list.h"

namespace pellor {

class Font;

struct GlyphImage {
  /// Null for a glyph with nothing to draw.
  std::shared_ptr<Texture> page;
  Rect uv;
  /// In ems from the pen, with room for an outline.
  Rect area;
  /// Around the glyph's own ink, in ems from the pen.
  Rect ink;
};

/// Distance fields of the glyphs in use, one for all sizes. They are only worked out when a renderer draws their page.
/// When the page is full it is left to the texts that hold it, and a new one is begun.
class GlyphAtlas {
 public:
  /// How far beyond a glyph's edge, in ems, an outline or shadow can reach.
  static constexpr float kReach = 0.2f;

  /// The edge of a glyph grown by `growth` ems, fading over `softness` ems.
  static FieldEdge Edge(float growth, float softness = 0);
  /// How far past its ink, in ems, a glyph drawn with that edge shades any pixel, where an em is at least
  /// `pixelsPerEm` pixels on the screen.
  static float Reach(float growth, float softness, float pixelsPerEm);

  GlyphImage Find(const Font& font, uint32_t glyph);

 private:
  GlyphImage Add(const Font& font, uint32_t glyph);
  glm::ivec2 Allocate(glm::ivec2 size);

  std::shared_ptr<Texture> page;
  std::map<std::pair<const Font*, uint32_t>, GlyphImage> images;
  glm::ivec2 cursor{0};
  int shelfHeight = 0;
};

}  // namespace pellor
