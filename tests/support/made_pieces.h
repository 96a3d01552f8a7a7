#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace pellor {

/// A frame's pieces as the stages of a draw list see them, each piece one upright quad of plain colour, made by hand so
/// that a stage can be given exactly the frame that shows a fault.
struct MadePieces {
  std::vector<DrawList::Vertex> vertices;
  std::vector<DrawList::Piece> pieces;
  /// Each quad's area on the canvas.
  std::vector<float> quadAreas;

  MadePieces& Piece(const Rect& area, bool opaque = false, uint8_t red = 255) {
    const int quad = static_cast<int>(vertices.size() / 4);
    for (const Vec2 corner : {area.min, Vec2{area.min.x, area.max.y}, area.max, Vec2{area.max.x, area.min.y}}) {
      vertices.push_back({.position = corner,
                          .uv = {},
                          .detail = {},
                          .color = {red, 0, 0, 255},
                          .slot = 0,
                          .source = DrawList::Source::Solid,
                          .grey = 0,
                          .unused = 0});
    }
    const float size = area.Size().x * area.Size().y;
    quadAreas.push_back(size);
    pieces.push_back(
        {.firstQuad = quad, .quadCount = 1, .program = Program::Solid, .opaque = opaque, .area = size, .bounds = area});
    return *this;
  }
};

}  // namespace pellor
