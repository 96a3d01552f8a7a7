/*
 * Turns a layer and cell into a position and finds the occupied cells that overlap it.
 * `GetTilePos` adds the shift from `GetTileMove` to the grid position, and that shift depends on
 * the directions recorded for the layers beneath. No state is kept between calls.
 */
#include "board/rules/geometry.h"

namespace pellor::PellorUtil {
namespace {

// Seven columns of 67 make 469, so column 7 lies at x = 0. Rows are 68 high, so row 7 lies at y =
// -7.
constexpr float kHalfSpan = 469;
constexpr float kPileStep = 12;

Vec2 PileAxis(TileMoveDirectionType direction) {
  switch (direction) {
    case TileMoveDirectionType::Up: return {0, 1};
    case TileMoveDirectionType::Down: return {0, -1};
    case TileMoveDirectionType::Left: return {-1, 0};
    case TileMoveDirectionType::Right: return {1, 0};
    default: return {0, 0};
  }
}

}  // namespace

TileMoveDirectionType GetDirection(int layer, int cell, const DirectionMap& directions) {
  const auto cells = directions.find(layer);
  if (cells == directions.end()) return TileMoveDirectionType::None;
  const auto direction = cells->second.find(cell);
  return direction == cells->second.end() ? TileMoveDirectionType::None : direction->second;
}

Vec2 GetTilePos(int layer, int cell, TileMoveDirectionType direction, const DirectionMap& directions) {
  const Vec2 onGrid(ColumnOf(cell) * EachWidth - kHalfSpan, kHalfSpan - RowOf(cell) * EachHeight);
  return onGrid + GetTileMove(layer, cell, direction, directions);
}

Vec2 GetTileMove(int layer, int cell, TileMoveDirectionType direction, const DirectionMap& directions) {
  Vec2 move(0);
  // The first layer with another direction ends the run: a Right tile on layer 4 over Right at 3
  // and 2, with None at 1, shifts by 24.
  for (int below = layer - 1; below >= 1 && GetDirection(below, cell, directions) == direction; --below) {
    move += PileAxis(direction) * kPileStep;
  }
  return move;
}

LinkMask GetLinkMaskByLayer(int layer, int cell, const LayerMap& layers) {
  LinkMask mask;
  for (const auto& [other, cells] : layers) {
    if (other == layer) continue;
    // Indexing creates the layer's entry even when nothing overlaps, so a key may hold an empty
    // list.
    auto& overlapping = (other < layer ? mask.below : mask.above)[other];
    for (int neighbour : GetLinkTileIndex(cell)) {
      if (cells.contains(neighbour)) overlapping.push_back(neighbour);
    }
  }
  return mask;
}

}  // namespace pellor::PellorUtil
