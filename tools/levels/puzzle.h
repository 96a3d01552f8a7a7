#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/rules/board_state.h"
#include "levels/tile_set.h"

/// A board boiled down for the simulated players.
namespace pellor {

/// Kinds are below this.
inline constexpr int kKindLimit = 32;

/// The rack as a count of each kind.
struct Tally {
  std::array<uint8_t, kKindLimit> counts{};
  int used = 0;

  /// Answers whether that made a match.
  bool Add(int kind) {
    ++used;
    if (++counts[kind] < kMatchSize) return false;
    counts[kind] = 0;
    used -= kMatchSize;
    return true;
  }
};

/// The tiles still to be tapped, numbered from the top down, so that tapping them in order is always allowed.
struct Puzzle {
  struct Tile {
    TileId id;
    int kind;
    /// The tiles that this one covers.
    std::vector<int> below;
    int coverCount = 0;
    /// The tiles squarely on top of it, which hide its picture.
    TileSet hiders;
    /// Everything that must be tapped to get it, itself included.
    TileSet price;
  };

  std::vector<Tile> tiles;
  Tally rack;
  int places = kRackPlaces;

  /// None when the board has more tiles or kinds than a puzzle can hold.
  static std::optional<Puzzle> From(const BoardState& board);
};

/// The tile numbers, in tapping order, that clear a puzzle, or none when the search finds no way.
std::optional<std::vector<int>> Solve(const Puzzle& puzzle);

}  // namespace pellor
