#pragma once

#include <span>

#include "engine/text/text.h"

namespace pellor {

/// Bends the text on its node onto a circle, each time that text is laid out.
class CurvedText : public Component {
 public:
  float radius;

 protected:
  explicit CurvedText(float defaultRadius) : radius(defaultRadius) {}
  void Bind(Binder& bind) override;
  virtual void Bend(std::span<GlyphQuad> glyphs) const = 0;
};

/// Stands each glyph, unbent, on the top of the circle.
class GlyphonOnACircleCurve : public CurvedText {
 public:
  GlyphonOnACircleCurve() : CurvedText(50) {}

 private:
  void Bend(std::span<GlyphQuad> glyphs) const override;
};

/// Wraps every corner of every glyph around the circle, reading x as the length of arc.
class CircleTextMesh : public CurvedText {
 public:
  CircleTextMesh() : CurvedText(300) {}

 private:
  void Bend(std::span<GlyphQuad> glyphs) const override;
};

}  // namespace pellor
