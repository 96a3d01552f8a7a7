#pragma once

#include <array>
#include <map>
#include <vector>

#include "board/rules/layer_map.h"
#include "engine/core/math.h"

/// Where cells lie and which of them overlap. A tile spans about two cells each way.
namespace pellor {

inline constexpr int kGridColumns = 16;
/// The column and the row of the middle cell.
inline constexpr int kGridCentre = 7;

constexpr int CellAt(int column, int row) { return row * kGridColumns + column; }
constexpr int ColumnOf(int cell) { return cell % kGridColumns; }
constexpr int RowOf(int cell) { return cell / kGridColumns; }

/// The screen as the levels were laid out for it, in canvas units from its centre. The board's offset is measured from
/// `kBoardOrigin`, and no tile of any level leaves `kBoardArea`, which bars, holding row and rack must stay out of.
inline constexpr Vec2 kBoardOrigin{0, 185};
inline constexpr Rect kBoardArea{{-520, -325}, {520, 700}};
/// A tile's picture at scale 1, its thick lower edge included.
inline constexpr Vec2 kTileSize{134, 144};

namespace PellorUtil {

inline constexpr float EachWidth = 67;
inline constexpr float EachHeight = 68;
/// The smallest scale of the board, and the scale of tiles in the rack.
inline constexpr float ChangeScale = 0.875f;

/// The direction recorded for a cell, or None.
TileMoveDirectionType GetDirection(int layer, int cell, const DirectionMap& directions);
/// A tile's position within the board.
Vec2 GetTilePos(int layer, int cell, TileMoveDirectionType direction, const DirectionMap& directions);
/// How far a tile is shifted by the pile beneath it.
Vec2 GetTileMove(int layer, int cell, TileMoveDirectionType direction, const DirectionMap& directions);

/// The cell itself, then its eight neighbours. They wrap across the ends of rows.
constexpr std::array<int, 9> GetLinkTileIndex(int cell) {
  return {cell, cell - 1, cell + 1, cell + 15, cell - 15, cell + 16, cell - 16, cell + 17, cell - 17};
}

/// The occupied cells that overlap one cell, by layer.
struct LinkMask {
  std::map<int, std::vector<int>> below, above;
};
LinkMask GetLinkMaskByLayer(int layer, int cell, const LayerMap& layers);

}  // namespace PellorUtil
}  // namespace pellor
