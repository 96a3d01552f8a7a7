#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/singleton.h"
#include "engine/render/tuning.h"
#include "engine/scene/screen.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace pellor {
namespace {

/// In ems, centred on the line: about the height of a capital's quad.
constexpr float kGradientHeight = 1.1f;

/// A glyph's quad leaves room for the widest outline and softest shadow, and a coat that needs less is drawn over the
/// part of it that it can shade.
using tuning::kLeastTrimmedPixelsPerEm;

Color FillAt(float y, const PlacedGlyph& glyph, const TextPreset& preset) {
  const float aboveMiddle = (y - glyph.origin.y) / glyph.size - glyph.font->Middle();
  return Lerp(preset.fillBottom, preset.fillTop, Clamp01(aboveMiddle / kGradientHeight + 0.5f));
}

/// The part of a quad made by `MakeQuad` that lies within fractions of its width and height, from its bottom left. A
/// side moves only along which the colour stays the same, so that no corner takes a colour between two, which would be
/// rounded; a side that stays keeps its place exactly.
Quad Trimmed(const Quad& quad, Rect within) {
  if (quad[0].color != quad[3].color || quad[1].color != quad[2].color) within.min.x = 0, within.max.x = 1;
  if (quad[0].color != quad[1].color || quad[3].color != quad[2].color) within.min.y = 0, within.max.y = 1;
  const auto lerp = [](float from, float to, float t) { return t <= 0 ? from : t >= 1 ? to : from + (to - from) * t; };
  // Along x from the bottom left corner to the bottom right, and along y to the top left.
  const auto corner = [&](float across, float up, const Color& color) {
    return MeshVertex{
        {lerp(quad[0].position.x, quad[3].position.x, across), lerp(quad[0].position.y, quad[1].position.y, up)},
        {lerp(quad[0].uv.x, quad[3].uv.x, across), lerp(quad[0].uv.y, quad[1].uv.y, up)},
        color};
  };
  return {corner(within.min.x, within.min.y, quad[0].color), corner(within.min.x, within.max.y, quad[1].color),
          corner(within.max.x, within.max.y, quad[2].color), corner(within.max.x, within.min.y, quad[3].color)};
}

/// The smallest stretch of the map in any direction.
float LeastScale(const Affine& transform) {
  const float sum = glm::dot(transform.x, transform.x) + glm::dot(transform.y, transform.y);
  const float area = transform.x.x * transform.y.y - transform.x.y * transform.y.x;
  return std::sqrt(std::max(0.0f, (sum - std::sqrt(std::max(0.0f, sum * sum - 4 * area * area))) / 2));
}

}  // namespace

void TextMesh::Build(const TextBlock& block, Vec2 corner, float fontSize, const TextPreset& style,
                     const std::function<void(std::span<GlyphQuad>)>& modify) {
  preset = style;
  emSize = fontSize * block.scale;
  memos.clear();
  runs.clear();
  glyphs.clear();
  inks.clear();
  leastGlyphSize = 0;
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
    const Vec2 ems = image.area.Size();
    inks.push_back({(image.ink.min - image.area.min) / ems, (image.ink.max - image.area.min) / ems, ems});
    leastGlyphSize = inks.size() == 1 ? glyph.size : std::min(leastGlyphSize, glyph.size);
    runs.back().end = glyphs.size();
  }
  if (modify) modify(glyphs);

  fills.clear();
  for (const GlyphQuad& glyph : glyphs) fills.push_back(glyph.quad);
  silhouettes = fills;
  for (Quad& quad : silhouettes) {
    for (MeshVertex& vertex : quad) vertex.color = WithAlpha(kWhite, vertex.color.a);
  }
  trimmedFills.clear();
  trimmedOutlines.clear();
  trimmedShadows.clear();
  // Glyphs that something else has moved may have been shrunk, or bent out of shape, and are drawn whole.
  trimmable = !modify;
  if (!trimmable) return;
  const auto trim = [&](const std::vector<Quad>& quads, std::vector<Quad>& trimmed, float reach) {
    for (size_t index = 0; index < quads.size(); ++index) {
      const Ink& ink = inks[index];
      const Vec2 room = Vec2(reach) / ink.ems;
      trimmed.push_back(Trimmed(quads[index], {glm::max(ink.min - room, 0.0f), glm::min(ink.max + room, 1.0f)}));
    }
  };
  trim(fills, trimmedFills, GlyphAtlas::Reach(0, 0, kLeastTrimmedPixelsPerEm));
  trim(silhouettes, trimmedOutlines, GlyphAtlas::Reach(preset.outlineWidth, 0, kLeastTrimmedPixelsPerEm));
  trim(silhouettes, trimmedShadows,
       GlyphAtlas::Reach(preset.outlineWidth, preset.shadowSoftness, kLeastTrimmedPixelsPerEm));
}

void TextMesh::Draw(DrawList& list, const Affine& toCanvas, const Color& tint, int characterLimit) const {
  const size_t shown =
      characterLimit < 0 ? glyphs.size()
                         : std::ranges::lower_bound(glyphs, characterLimit, {}, &GlyphQuad::character) - glyphs.begin();
  const auto shownOf = [&](std::span<const Quad> quads, const Run& run) {
    return std::span(quads.begin() + std::min(run.first, shown), quads.begin() + std::min(run.end, shown));
  };
  // Drawn smaller, a pixel reaches further past the ink than the trimmed quads leave room for.
  const bool trimmed =
      trimmable && leastGlyphSize * LeastScale(toCanvas) * Screen::PixelsPerUnit() >= kLeastTrimmedPixelsPerEm;
  // The memos of a coat's runs hold what they drew, which changes with the quads chosen and the characters shown.
  if (memos.size() != runs.size() * kCoats || shown != memoShown || trimmed != memoTrimmed) {
    memos.assign(runs.size() * kCoats, {});
    memoShown = shown;
    memoTrimmed = trimmed;
  }
  const auto memo = [&](int coat, size_t run) { return &memos[coat * runs.size() + run]; };
  const auto undercoat = [&](int coat, const Color& color, const Affine& transform, const FieldEdge& edge,
                             const std::vector<Quad>& cut) {
    // It fades sooner than the fill, which would otherwise turn muddy as it lets the dark show through.
    const Color faded = WithAlpha(color, color.a * tint.a * tint.a);
    for (size_t run = 0; run < runs.size(); ++run) {
      list.AddField(*runs[run].page, shownOf(trimmed ? cut : silhouettes, runs[run]), transform, faded, edge,
                    memo(coat, run));
    }
  };

  undercoat(0, preset.shadow, toCanvas * Affine{.origin = preset.shadowOffset * emSize},
            GlyphAtlas::Edge(preset.outlineWidth, preset.shadowSoftness), trimmedShadows);
  undercoat(1, preset.outline, toCanvas, GlyphAtlas::Edge(preset.outlineWidth), trimmedOutlines);
  for (size_t run = 0; run < runs.size(); ++run) {
    list.AddField(*runs[run].page, shownOf(trimmed ? trimmedFills : fills, runs[run]), toCanvas,
                  runs[run].tagged ? WithAlpha(kWhite, tint.a) : tint, GlyphAtlas::Edge(0), memo(2, run));
  }
}

}  // namespace pellor
