/*
 * Keeps the piles as one list in order of arrival. A pile is the entries that share a column, the
 * earliest at the bottom, so removing a tile lowers those above it without further work.
 */
#include "board/rules/holding_row.h"

#include <algorithm>
#include <set>

namespace pellor {

void HoldingRow::Remove(TileId tile) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.tile == tile; });
}

int HoldingRow::NextColumn() const {
  const auto height = [&](int column) { return std::ranges::count(entries, column, &Entry::column); };
  int lowest = 0;
  for (int column = 1; column < kHoldingColumns; ++column) {
    // Strictly lower, so a tie stays with the leftmost: heights 2, 1, 1 give column 1.
    if (height(column) < height(lowest)) lowest = column;
  }
  return lowest;
}

bool HoldingRow::Contains(TileId tile) const { return std::ranges::count(entries, tile, &Entry::tile) > 0; }

int HoldingRow::HeightOf(TileId tile) const {
  const auto entry = std::ranges::find(entries, tile, &Entry::tile);
  // A missing tile answers 0, as a bottom tile does; `Contains` tells them apart.
  if (entry == entries.end()) return 0;
  return static_cast<int>(std::ranges::count(entries.begin(), entry, entry->column, &Entry::column));
}

std::vector<TileId> HoldingRow::TopTiles() const {
  std::vector<TileId> tiles;
  std::set<int> seen;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // Going backwards, the first entry met in a column is its top.
    if (seen.insert(entry->column).second) tiles.push_back(entry->tile);
  }
  return tiles;
}

}  // namespace pellor
