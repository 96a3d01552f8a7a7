#include "engine/text/text_mesh.h"

#include "engine/core/singleton.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace pellor {
namespace {

/// In ems, centred on the line: about the height of a capital's quad.
constexpr float kGradientHeight = 1.1f;

Color FillAt(float y, const PlacedGlyph& glyph, const TextPreset& preset) {
  const float aboveMiddle = (y - glyph.origin.y) / glyph.size - glyph.font->Middle();
  return Lerp(preset.fillBottom, preset.fillTop, Clamp01(aboveMiddle / kGradientHeight + 0.5f));
}

}  // namespace

void TextMesh::Build(const TextBlock& block, Vec2 corner, float fontSize, const TextPreset& style,
                     const std::function<void(std::span<GlyphQuad>)>& modify) {
  preset = style;
  emSize = fontSize * block.scale;
  runs.clear();
  glyphs.clear();
  for (const PlacedGlyph& glyph : block.glyphs) {
    const GlyphImage image = Singleton<GlyphAtlas>().Find(*glyph.font, glyph.id);
    if (!image.page || glyph.size <= 0) continue;
    Quad quad = MakeQuad({glyph.pen + image.area.min * glyph.size, glyph.pen + image.area.max * glyph.size}, image.uv);
    for (MeshVertex& vertex : quad) {
      vertex.color = glyph.color.value_or(FillAt(vertex.position.y, glyph, preset));
      vertex.position += corner;
    }
    if (runs.empty() || runs.back().page != image.page || runs.back().tagged != glyph.color.has_value()) {
      runs.push_back({image.page, glyph.color.has_value(), glyphs.size()});
    }
    glyphs.push_back({quad, glyph.origin + corner, glyph.character, glyph.line});
    runs.back().end = glyphs.size();
  }
  if (modify) modify(glyphs);

  fills.clear();
  for (const GlyphQuad& glyph : glyphs) fills.push_back(glyph.quad);
  silhouettes = fills;
  for (Quad& quad : silhouettes) {
    for (MeshVertex& vertex : quad) vertex.color = WithAlpha(kWhite, vertex.color.a);
  }
}

void TextMesh::Draw(DrawList& list, const Affine& toCanvas, const Color& tint, int characterLimit) const {
  const size_t shown =
      characterLimit < 0 ? glyphs.size()
                         : std::ranges::lower_bound(glyphs, characterLimit, {}, &GlyphQuad::character) - glyphs.begin();
  const auto shownOf = [&](std::span<const Quad> quads, const Run& run) {
    return std::span(quads.begin() + std::min(run.first, shown), quads.begin() + std::min(run.end, shown));
  };
  const auto undercoat = [&](const Color& color, const Affine& transform, const FieldEdge& edge) {
    // It fades sooner than the fill, which would otherwise turn muddy as it lets the dark show through.
    const Color faded = WithAlpha(color, color.a * tint.a * tint.a);
    for (const Run& run : runs) list.AddField(*run.page, shownOf(silhouettes, run), transform, faded, edge);
  };

  undercoat(preset.shadow, toCanvas * Affine{.origin = preset.shadowOffset * emSize},
            GlyphAtlas::Edge(preset.outlineWidth, preset.shadowSoftness));
  undercoat(preset.outline, toCanvas, GlyphAtlas::Edge(preset.outlineWidth));
  for (const Run& run : runs) {
    list.AddField(*run.page, shownOf(fills, run), toCanvas, run.tagged ? WithAlpha(kWhite, tint.a) : tint,
                  GlyphAtlas::Edge(0));
  }
}

}  // namespace pellor
