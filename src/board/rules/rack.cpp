/*
 * Keeps the rack's tiles in groups by kind, from left to right. `Add` and `Remove` maintain the
 * groups, `TakeMatch` takes a whole match out, and `LayOut` turns the groups into places. A whole
 * match stays in its group until it is taken, yet `Used` does not count it.
 */
#include "board/rules/rack.h"

#include <algorithm>

namespace pellor {

void Rack::Add(TileId tile, int kind) {
  const auto group = std::ranges::find(groups, kind, &Group::kind);
  if (group == groups.end()) {
    // A new kind goes to the right end, while a known one joins its group and pushes later groups
    // along.
    groups.push_back({kind, {tile}});
  } else {
    group->tiles.push_back(tile);
  }
}

void Rack::Remove(TileId tile) {
  for (Group& group : groups) std::erase(group.tiles, tile);
  // Other code takes the last tile of a group without checking, so no empty group may remain.
  std::erase_if(groups, [](const Group& group) { return group.tiles.empty(); });
}

std::vector<TileId> Rack::TakeMatch(int kind) {
  const auto group = std::ranges::find(groups, kind, &Group::kind);
  if (group == groups.end() || group->tiles.size() < kMatchSize) return {};
  // Copied first, because `Remove` changes the group and may erase it. Tiles beyond the match
  // stay.
  std::vector<TileId> match(group->tiles.begin(), group->tiles.begin() + kMatchSize);
  for (TileId tile : match) Remove(tile);
  return match;
}

std::vector<TileId> Rack::Tiles() const {
  std::vector<TileId> tiles;
  for (const Group& group : groups) tiles.insert(tiles.end(), group.tiles.begin(), group.tiles.end());
  return tiles;
}

bool Rack::Contains(TileId tile) const {
  return std::ranges::any_of(groups, [&](const Group& group) { return std::ranges::count(group.tiles, tile) > 0; });
}

int Rack::Used() const {
  size_t used = 0;
  // Groups of 4 and 2 use 1 + 2 = 3 places.
  for (const Group& group : groups) used += group.tiles.size() % kMatchSize;
  return static_cast<int>(used);
}

int Rack::Size() const {
  size_t size = 0;
  for (const Group& group : groups) size += group.tiles.size();
  return static_cast<int>(size);
}

// Left of the tapped tile, those that complete a match are left out; from it onwards, or with none
// tapped, all are listed.
std::vector<Rack::Move> Rack::LayOut(std::optional<TileId> tapped) const {
  std::vector<Move> moves;
  bool reached = !tapped;
  int place = 0;
  for (const Group& group : groups) {
    int alike = 0;
    for (TileId tile : group.tiles) {
      reached = reached || tile == tapped;
      const bool completesMatch = ++alike % kMatchSize == 0;
      if (reached || !completesMatch) moves.push_back({tile, place, completesMatch});
      // Tiles left out still take a place: with A A A B and B tapped, the third A is skipped and B
      // gets place 3.
      ++place;
    }
  }
  return moves;
}

}  // namespace pellor
