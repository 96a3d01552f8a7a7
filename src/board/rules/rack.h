#pragma once

#include <optional>
#include <vector>

#include "board/rules/tile_id.h"

namespace pellor {

inline constexpr int kRackPlaces = 7;
inline constexpr int kRackPlacesWithExtraSlot = 8;

/// The row that tapped tiles fly into, grouped by kind in the order the kinds arrived. Three alike stay in it until
/// `TakeMatch`, but stop taking up room at once.
class Rack {
 public:
  struct Group {
    int kind;
    std::vector<TileId> tiles;
  };
  /// A tile's flight to its place.
  struct Move {
    TileId tile;
    int place;
    /// The tile is the third of its kind: look for a match when it lands.
    bool completesMatch;

    bool operator==(const Move&) const = default;
  };

  int places = kRackPlaces;

  void Add(TileId tile, int kind);
  void Remove(TileId tile);
  /// Removes and answers the first three tiles of a kind; nothing when there are fewer.
  std::vector<TileId> TakeMatch(int kind);

  const std::vector<Group>& Groups() const { return groups; }
  /// From left to right.
  std::vector<TileId> Tiles() const;
  bool Contains(TileId tile) const;
  /// The places taken: tiles waiting to vanish do not count.
  int Used() const;
  /// Every tile, those waiting to vanish included.
  int Size() const;
  bool IsFull() const { return Used() >= places; }
  /// At most one place is free.
  bool IsNearlyFull() const { return Used() + 1 >= places; }

  /// The flights that put the rack in order. A match left of the tapped tile is already under way, so its third tile
  /// is left out.
  std::vector<Move> LayOut(std::optional<TileId> tapped) const;

 private:
  std::vector<Group> groups;
};

}  // namespace pellor
