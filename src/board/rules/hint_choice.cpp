/*
 * Picks what the idle hint shows, from the board, the rack and the props, without changing them.
 * Reachable tiles are grouped in a temporary `Rack`, so they can be compared with the real rack
 * kind by kind.
 */
#include "board/rules/hint_choice.h"

#include <algorithm>

namespace pellor {
namespace {

/// Pairs first, latest first; then single tiles, earliest first.
std::vector<Rack::Group> ByPromise(std::vector<Rack::Group> groups) {
  // Stable, so that each part keeps the rack's order: sizes A1 B2 C1 D2 become D2 B2 A1 C1.
  const auto singles = std::ranges::stable_partition(groups, [](const auto& group) { return group.tiles.size() >= 2; });
  std::reverse(groups.begin(), singles.begin());
  return groups;
}

/// The candidates grouped by kind, as the rack would hold them.
Rack TilesWithinReach(const BoardState& board) {
  // Nothing calls `TakeMatch` on this rack, so a group may grow past one match.
  Rack candidates;
  for (TileId tile : board.UncoveredTiles()) candidates.Add(tile, board.KindOf(tile));
  for (TileId tile : board.GetHoldingRow().TopTiles()) candidates.Add(tile, board.KindOf(tile));
  return candidates;
}

}  // namespace

std::vector<TileId> ChooseHintTiles(const BoardState& board) {
  const Rack& rack = board.GetRack();
  const int room = rack.places - rack.Used();
  const std::vector<Rack::Group> candidates = TilesWithinReach(board).Groups();

  for (const Rack::Group& group : ByPromise(rack.Groups())) {
    const auto alike = std::ranges::find(candidates, group.kind, &Rack::Group::kind);
    const auto missing = kMatchSize - std::ssize(group.tiles);
    // Too few tiles are within reach to complete this group, so the next one is tried.
    if (alike == candidates.end() || std::ssize(alike->tiles) < missing) continue;
    if (missing >= 1 && missing <= room) return {alike->tiles.begin(), alike->tiles.begin() + missing};
    // Reached when the group already has a whole match or needs more places than are left. In the
    // second case the room test below fails too.
    break;
  }
  if (room < kMatchSize) return {};
  for (const Rack::Group& alike : candidates) {
    if (alike.tiles.size() >= kMatchSize) return {alike.tiles.begin(), alike.tiles.begin() + kMatchSize};
  }
  return {};
}

std::optional<int> ChooseHintProp(std::span<const HintableProp> props, Random& random) {
  std::vector<int> usable, owned;
  for (int index = 0; index < std::ssize(props); ++index) {
    if (!props[index].canShowFinger) continue;
    usable.push_back(index);
    if (props[index].isOwned) owned.push_back(index);
  }
  // Leaves at least one index to pick from below.
  if (usable.empty()) return std::nullopt;
  return random.Pick(owned.empty() ? usable : owned);
}

}  // namespace pellor
