/*
 * Turns a board into a list of tiles numbered from the highest layer down, each with links to the
 * tiles it covers and the full cost of reaching it. A cover lies on a strictly higher layer, so it
 * is already built, price included, when a tile under it is added.
 */
#include "levels/puzzle.h"

#include <algorithm>

#include "board/rules/geometry.h"

namespace pellor {
namespace {

struct Spot {
  TileId id;
  int layer;
  int cell;
};

/// A pile of the holding row is tapped from the top, so each counts as a stack on a cell of its own, off the grid.
std::vector<Spot> SpotsFromTheTop(const BoardState& board) {
  std::vector<Spot> spots;
  for (TileId tile : board.BoardTiles()) spots.push_back({tile, board.SlotOf(tile)->layer, board.SlotOf(tile)->cell});
  const HoldingRow& holding = board.GetHoldingRow();
  for (const auto& [tile, column] : holding.Entries()) {
    spots.push_back({tile, holding.HeightOf(tile), CellAt(column * 2, -4)});
  }
  std::ranges::stable_sort(spots, std::greater(), &Spot::layer);
  return spots;
}

bool Covers(const Spot& upper, const Spot& lower) {
  return upper.layer > lower.layer && std::ranges::count(PellorUtil::GetLinkTileIndex(upper.cell), lower.cell) > 0;
}

}  // namespace

std::optional<Puzzle> Puzzle::From(const BoardState& board) {
  const std::vector<Spot> spots = SpotsFromTheTop(board);
  if (spots.size() > TileSet::kCapacity) return std::nullopt;
  // The kinds become indexes into the counts of a Tally, so a single one outside the range rejects
  // the board.
  for (TileId tile = 0; tile < board.TotalCount(); ++tile) {
    if (board.KindOf(tile) < 0 || board.KindOf(tile) >= kKindLimit) return std::nullopt;
  }

  Puzzle puzzle{.places = board.GetRack().places};
  for (TileId tile : board.GetRack().Tiles()) puzzle.rack.Add(board.KindOf(tile));
  for (int lower = 0; lower < std::ssize(spots); ++lower) {
    Tile tile{.id = spots[lower].id, .kind = board.KindOf(spots[lower].id)};
    tile.price.Add(lower);
    for (int upper = 0; upper < lower; ++upper) {
      if (!Covers(spots[upper], spots[lower])) continue;
      puzzle.tiles[upper].below.push_back(lower);
      ++tile.coverCount;
      // Merging sets counts a shared cover once: if 0 covers 1 and 2, and both cover 3, the price
      // of 3 is {0, 1, 2, 3}, four taps.
      tile.price |= puzzle.tiles[upper].price;
      if (spots[upper].cell == spots[lower].cell) tile.hiders.Add(upper);
    }
    puzzle.tiles.push_back(std::move(tile));
  }
  return puzzle;
}

}  // namespace pellor
