#pragma once

#include <vector>

#include "board/rules/tile_id.h"

namespace pellor {

inline constexpr int kHoldingColumns = 3;

/// The little piles above the rack, where the undo and the crane put tiles until they are tapped again.
class HoldingRow {
 public:
  struct Entry {
    TileId tile;
    int column;
  };

  void Add(TileId tile, int column) { entries.push_back({tile, column}); }
  void Remove(TileId tile);
  /// The leftmost of the lowest piles.
  int NextColumn() const;

  /// In the order they came.
  const std::vector<Entry>& Entries() const { return entries; }
  int Size() const { return static_cast<int>(entries.size()); }
  bool Contains(TileId tile) const;
  /// How many tiles lie under this one in its pile.
  int HeightOf(TileId tile) const;
  /// The top tile of each pile, latest first.
  std::vector<TileId> TopTiles() const;

 private:
  std::vector<Entry> entries;
};

}  // namespace pellor
