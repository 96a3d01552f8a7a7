/*
 * Tracks the tiles through two lists that point at each other: a tile knows its site and a site
 * its tile, so both sides must change together. The constructor gives them matching indices and
 * links overlapping sites. Moves to the rack or holding row go through Withdraw, which drops the
 * links by way of Lift before the tile is added elsewhere. A lifted or departed tile has no links,
 * so being covered simply means a non-empty above list.
 */
#include "board/rules/board_state.h"

#include <algorithm>
#include <map>

#include "board/rules/geometry.h"

namespace pellor {

BoardState::BoardState(const LayerMap& layers, const DirectionMap& directions) {
  std::map<std::pair<int, int>, int> siteAt;
  for (const auto& [layer, cells] : layers) {
    for (const auto& [cell, kind] : cells) {
      // Read before the push_back calls below, so the count is the index that both the tile and
      // its site are about to get.
      const int index = siteAt[{layer, cell}] = TotalCount();
      const auto direction = PellorUtil::GetDirection(layer, cell, directions);
      tiles.push_back({kind, index});
      sites.push_back({{layer, cell, direction, PellorUtil::GetTilePos(layer, cell, direction, directions)}, index});
    }
  }
  // Linking waits until siteAt is complete. The masks must name only cells of this map, as the
  // lookup would answer site 0 for an unknown one.
  for (int upper = 0; upper < TotalCount(); ++upper) {
    const Slot& slot = sites[upper].slot;
    for (const auto& [layer, cells] : PellorUtil::GetLinkMaskByLayer(slot.layer, slot.cell, layers).below) {
      for (int cell : cells) {
        const int lower = siteAt[{layer, cell}];
        sites[upper].below.push_back(lower);
        sites[lower].above.push_back(upper);
      }
    }
  }
}

std::optional<PellorPosType> BoardState::PlaceOf(TileId tile) const {
  if (tiles[tile].site) return PellorPosType::Map;
  if (holding.Contains(tile)) return PellorPosType::Back;
  if (rack.Contains(tile)) return PellorPosType::Choose;
  return std::nullopt;
}

const BoardState::Slot* BoardState::SlotOf(TileId tile) const {
  return tiles[tile].site ? &sites[*tiles[tile].site].slot : nullptr;
}

bool BoardState::IsCovered(TileId tile) const { return tiles[tile].site && !sites[*tiles[tile].site].above.empty(); }

std::vector<TileId> BoardState::BoardTiles() const {
  std::vector<TileId> found;
  for (const Site& site : sites) {
    if (site.tile) found.push_back(*site.tile);
  }
  return found;
}

std::vector<TileId> BoardState::UncoveredTiles() const {
  std::vector<TileId> found = BoardTiles();
  std::erase_if(found, [&](TileId tile) { return IsCovered(tile); });
  return found;
}

int BoardState::BoardCount() const {
  return static_cast<int>(std::ranges::count_if(sites, [](const Site& site) { return site.tile.has_value(); }));
}

std::vector<TileId> BoardState::MoveToRack(TileId tile) {
  std::vector<TileId> uncovered = Withdraw(tile);
  rack.Add(tile, KindOf(tile));
  return uncovered;
}

std::vector<TileId> BoardState::MoveToHoldingRow(TileId tile, int column) {
  std::vector<TileId> uncovered = Withdraw(tile);
  holding.Add(tile, column);
  return uncovered;
}

std::vector<TileId> BoardState::Lift(TileId tile) {
  if (!tiles[tile].site) return {};
  const int lifted = *tiles[tile].site;
  std::vector<TileId> uncovered;
  // Each link is stored at both ends, so both are cut. The exchange also empties this site's own
  // lists, which makes a second lift find nothing and answer nothing.
  for (int upper : std::exchange(sites[lifted].above, {})) std::erase(sites[upper].below, lifted);
  for (int lower : std::exchange(sites[lifted].below, {})) {
    std::erase(sites[lower].above, lifted);
    // Only the loss of the last cover counts: a tile under two others is reported at the second
    // lift, not the first. Linked sites still hold a tile, so the dereference holds.
    if (sites[lower].above.empty()) uncovered.push_back(*sites[lower].tile);
  }
  return uncovered;
}

void BoardState::Rearrange(std::span<const TileId> order) {
  auto next = order.begin();
  for (int index = 0; index < std::ssize(sites) && next != order.end(); ++index) {
    // Empty sites are passed over: with sites 0, 2 and 3 filled, the order {7, 4, 5} puts 7 on 0,
    // 4 on 2 and 5 on 3. The order must contain exactly the board's tiles, or tiles and sites
    // would disagree.
    if (!sites[index].tile) continue;
    sites[index].tile = *next;
    tiles[*next++].site = index;
  }
}

std::vector<TileId> BoardState::Withdraw(TileId tile) {
  // Lift finds the links through the tile's site, so it has to run before the next line clears
  // that.
  std::vector<TileId> uncovered = Lift(tile);
  if (const auto site = std::exchange(tiles[tile].site, std::nullopt)) sites[*site].tile.reset();
  // Neither call asks where the tile was. One from the board is in neither place, so both removals
  // must accept an absent tile.
  holding.Remove(tile);
  rack.Remove(tile);
  return uncovered;
}

}  // namespace pellor
