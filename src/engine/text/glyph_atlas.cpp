#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace pellor {
namespace {

constexpr int kPageSize = 2048;
constexpr float kPixelsPerEm = 64;
/// The field's range in pixels. Outside it has some to spare, to smooth the widest outline.
constexpr float kOutside = GlyphAtlas::kReach * kPixelsPerEm + 2;
constexpr float kInside = 6;
constexpr float kRange = kOutside + kInside;

}  // namespace

FieldEdge GlyphAtlas::Edge(float growth, float softness) {
  softness = std::clamp(softness, 0.0f, kReach * 2);
  growth = std::min(growth, kReach - softness / 2);
  return {.level = (kOutside - growth * kPixelsPerEm) / kRange,
          .softness = softness * kPixelsPerEm / kRange,
          .slope = kPageSize / kRange};
}

float GlyphAtlas::Reach(float growth, float softness, float pixelsPerEm) {
  const FieldEdge edge = Edge(growth, softness);
  // The edge shades where the field is above its level by less than half the wider of a pixel and its softness.
  const float levelInEms = (kOutside - edge.level * kRange) / kPixelsPerEm;
  const float softnessInEms = edge.softness * kRange / kPixelsPerEm;
  // A texel more for bilinear filtering, and a tenth of one for the rounding of distances to bytes.
  return levelInEms + 0.5f * std::max(1 / pixelsPerEm, softnessInEms) + 1.1f / kPixelsPerEm;
}

GlyphImage GlyphAtlas::Find(const Font& font, uint32_t glyph) {
  if (const auto known = images.find({&font, glyph}); known != images.end()) return known->second;
  return images.emplace(std::pair(&font, glyph), Add(font, glyph)).first->second;
}

GlyphImage GlyphAtlas::Add(const Font& font, uint32_t glyph) {
  std::vector<Segment> outline = font.Outline(glyph);
  if (outline.empty()) return {};

  Rect ink{outline[0].to, outline[0].to};
  for (const Segment& segment : outline) ink = {glm::min(ink.min, segment.to), glm::max(ink.max, segment.to)};
  const Rect cell{glm::floor(ink.min * kPixelsPerEm - kOutside), glm::ceil(ink.max * kPixelsPerEm + kOutside)};
  const auto toCell = [&](Vec2 ems) {
    return Vec2(ems.x * kPixelsPerEm - cell.min.x, cell.max.y - ems.y * kPixelsPerEm);
  };
  for (Segment& segment : outline) segment = {toCell(segment.from), toCell(segment.to)};

  const glm::ivec2 size = cell.Size();
  const glm::ivec2 origin = Allocate(size);
  page->AddPatch(
      {origin, size, [size, outline = std::move(outline)] { return DistanceField(outline, size, kOutside, kInside); }});
  return {page,
          {Vec2(origin) / Vec2(kPageSize), Vec2(origin + size) / Vec2(kPageSize)},
          {cell.min / kPixelsPerEm, cell.max / kPixelsPerEm},
          ink};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
  if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (!page || cursor.y + size.y > kPageSize) {
    page = Texture::Patchwork(glm::ivec2(kPageSize));
    images.clear();
    cursor = {0, 0};
    shelfHeight = 0;
  }
  shelfHeight = std::max(shelfHeight, size.y);
  return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

}  // namespace pellor
