#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace pellor {

class Texture;

struct MeshVertex {
  Vec2 position{0};
  /// v runs down the picture.
  Vec2 uv{0};
  Color color = kWhite;
};

/// Bottom left, top left, top right, bottom right. Repeat a corner for a triangle.
using Quad = std::array<MeshVertex, 4>;

/// `uv.min` is the picture's top left corner.
constexpr Quad MakeQuad(const Rect& area, const Rect& uv) {
  return {{{area.min, {uv.min.x, uv.max.y}},
           {{area.min.x, area.max.y}, uv.min},
           {area.max, {uv.max.x, uv.min.y}},
           {{area.max.x, area.min.y}, uv.max}}};
}

enum class Shading {
  Plain,
  /// Adds its light to what is behind.
  Additive,
  /// Drained of colour by `amount`.
  Grey,
  /// Eaten away through noise by `amount`, with an edge of `color` that is `width` wide and `softness` soft.
  Dissolve,
  /// A slanted band of `color`, `width` wide, that has crossed `amount` of the picture.
  Highlight,
};

struct Material {
  Shading shading = Shading::Plain;
  float amount = 1;
  float width = 0.15f;
  float softness = 0.5f;
  Color color = kWhite;
};

/// One frame's geometry in drawing order, already gathered into as few draw calls as the textures allow. It needs no
/// graphics context, and keeps its memory from frame to frame.
class DrawList {
 public:
  /// Empties the list for a frame that shows this much of the canvas.
  void Begin(const Rect& visibleCanvas);
  /// What follows is cut to this part of the canvas.
  void SetClip(const Rect& clip);
  /// `transform` takes the quads to the canvas, and `tint` multiplies their colours. No texture draws plain colour.
  void Add(Texture* texture, std::span<const Quad> quads, const Affine& transform, const Color& tint,
           const Material& material = {});

  int DrawCalls() const;
};

}  // namespace pellor
