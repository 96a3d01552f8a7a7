/*
 * Bends laid-out text by rewriting its glyph corners. Bind hooks Bend into the text's glyph
 * callback, so the bending works on fresh positions at each layout. One version places whole
 * glyphs by means of Line2CirArcTransformator, and the other moves each corner by itself.
 */
#include "widgets/curves/curved_text.h"

#include "engine/layout/binder.h"
#include "widgets/curves/line2_cir_arc_transformator.h"

namespace pellor {

PELLOR_COMPONENT(GlyphonOnACircleCurve);
PELLOR_COMPONENT(CircleTextMesh);

void CurvedText::Bind(Binder& bind) {
  BIND(radius);
  Text* text = node->GetComponent<Text>();
  if (!text || radius <= 0) bind.Fail("curved text needs a text and a radius above 0");
  text->modifyGlyphs = [this](std::span<GlyphQuad> glyphs) {
    // Both versions need at least one glyph: one reads the first, the other divides by the number
    // of corners.
    if (!glyphs.empty()) Bend(glyphs);
  };
}

void GlyphonOnACircleCurve::Bend(std::span<GlyphQuad> glyphs) const {
  float left = glyphs.front().quad[0].position.x, right = left;
  for (const GlyphQuad& glyph : glyphs) {
    left = std::min(left, glyph.quad[0].position.x);
    right = std::max(right, glyph.quad[2].position.x);
  }
  const Vec2 center{0, -radius};
  // The arc is as long as the text is wide, and its middle is the origin, so the text is centred
  // on the top however it was aligned.
  const Line2CirArcTransformator arc({left, 0}, {right, 0}, center, {0, 0});
  for (GlyphQuad& glyph : glyphs) {
    const Vec2 foot{(glyph.quad[0].position.x + glyph.quad[2].position.x) / 2, glyph.origin.y};
    const Vec2 onArc = arc.MapLinePoint(foot);
    const Vec2 up = glm::normalize(onArc - center);
    // The x axis is `up` turned clockwise by a quarter: (0, 1) gives (1, 0), which leaves a glyph
    // at the top upright. The axes are of unit length, so glyphs turn without stretching.
    const Affine stand{{up.y, -up.x}, up, onArc};
    for (MeshVertex& vertex : glyph.quad) vertex.position = stand.Apply(vertex.position - foot);
  }
}

void CircleTextMesh::Bend(std::span<GlyphQuad> glyphs) const {
  Vec2 sum{0};
  for (const GlyphQuad& glyph : glyphs) {
    for (const MeshVertex& vertex : glyph.quad) sum += vertex.position;
  }
  const Vec2 center = sum / static_cast<float>(glyphs.size() * 4) - Vec2(0, radius);
  for (GlyphQuad& glyph : glyphs) {
    for (MeshVertex& vertex : glyph.quad) {
      const float angle = vertex.position.x / radius;
      // The height above the centre becomes the distance from it. With radius 300 and the corners'
      // mean at the origin, (150, 10) has angle 0.5 and distance 310, and lands near (148.6,
      // -27.9).
      vertex.position = center + Vec2(std::sin(angle), std::cos(angle)) * (vertex.position.y - center.y);
    }
  }
}

}  // namespace pellor
