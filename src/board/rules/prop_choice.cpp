/*
 * Chooses the tiles that undo, shuffle, magnet and crane act on, reading the board and leaving it
 * unchanged. The `Can...` tests tell whether a prop has anything to work on, and the `Choose...`
 * functions then return tiles or an order for the caller to apply. Both magnets collect their
 * tiles through `Gather`; `TestProps` holds plainer choices that share these helpers.
 */
#include "board/rules/prop_choice.h"

#include <algorithm>

#include "board/rules/dealing.h"

namespace pellor {
namespace {

constexpr int kCraneLoad = 3;

/// Adds tiles of a kind to `pulled` until there are `count`: first from the board, then from the holding row.
std::vector<TileId> Gather(const BoardState& board, int kind, int count, std::vector<TileId> pulled = {}) {
  const auto consider = [&](TileId tile) {
    // Tiles passed in `pulled` count towards `count` and are not added twice. The result is
    // shorter when board and holding row have too few of the kind.
    if (std::ssize(pulled) < count && board.KindOf(tile) == kind && std::ranges::count(pulled, tile) == 0) {
      pulled.push_back(tile);
    }
  };
  std::ranges::for_each(board.BoardTiles(), consider);
  std::ranges::for_each(board.GetHoldingRow().Entries(), consider, &HoldingRow::Entry::tile);
  return pulled;
}

/// A whole match around one of the `seeds`, or around a tile of the holding row when there are none.
std::vector<TileId> GatherFreshMatch(const BoardState& board, const std::vector<TileId>& seeds, Random& random) {
  const auto& held = board.GetHoldingRow().Entries();
  // With this test, whichever list is picked from below has at least one tile.
  if (seeds.empty() && held.empty()) return {};
  const TileId seed = seeds.empty() ? random.Pick(held).tile : random.Pick(seeds);
  // The seed comes first, and `Gather` fills up with others of its kind.
  return Gather(board, board.KindOf(seed), kMatchSize, {seed});
}

// Tiles left over after whole matches: 4 give 1, 3 give 0.
int Unmatched(const Rack::Group& group) { return static_cast<int>(group.tiles.size()) % kMatchSize; }

std::optional<int> KindToUncover(const Rack& rack) {
  if (rack.Groups().empty()) return std::nullopt;
  // The leftmost group of two or more wins; failing that, the rightmost group.
  const auto pair = std::ranges::find_if(rack.Groups(), [](const auto& group) { return group.tiles.size() >= 2; });
  return pair != rack.Groups().end() ? pair->kind : rack.Groups().back().kind;
}

}  // namespace

// `Used` leaves out whole matches, so a rack that holds nothing else has nothing to undo.
bool CanUndo(const BoardState& board) { return board.GetRack().Used() > 0; }
bool CanShuffle(const BoardState& board) { return board.BoardCount() >= 2; }
bool CanUseMagnet(const BoardState& board) { return board.BoardCount() + board.GetHoldingRow().Size() > 0; }
bool CanUseCrane(const BoardState& board) { return board.BoardCount() > 0; }

std::optional<TileId> ChooseUndoTile(const BoardState& board) {
  const auto& groups = board.GetRack().Groups();
  if (groups.empty()) return std::nullopt;
  // A rack drops its empty groups, so the last one has a tile.
  return groups.back().tiles.back();
}

std::vector<TileId> ChooseCraneTiles(const BoardState& board) {
  const std::vector<TileId> tiles = board.GetRack().Tiles();
  // `Used` never exceeds the number of tiles, so the range stays inside the list.
  return {tiles.rbegin(), tiles.rbegin() + std::min(kCraneLoad, board.GetRack().Used())};
}

std::vector<TileId> ChooseMagnetTiles(const BoardState& board, Random& random) {
  if (board.GetRack().Used() == 0) return GatherFreshMatch(board, board.UncoveredTiles(), random);
  const auto& groups = board.GetRack().Groups();
  // Searched from the right, so the rightmost group wins a tie. As `Used` is not 0, some group has
  // tiles left over, and one or two are still missing when a match is three.
  const Rack::Group& best = *std::ranges::max_element(groups.rbegin(), groups.rend(), {}, Unmatched);
  return Gather(board, best.kind, kMatchSize - Unmatched(best));
}

std::vector<TileId> ChooseShuffleOrder(const BoardState& board, Random& random) {
  const std::vector<TileId> before = board.BoardTiles();
  std::vector<TileId> after;
  // The list counts from 1, and no number stands at its own position, so at this point every tile
  // changes place.
  for (int position : PellorUtil::GetRandmonList(board.BoardCount(), random)) after.push_back(before[position - 1]);

  // With an empty rack the kind is empty and equals no tile's kind, so the shuffled order is
  // returned as it is.
  const auto isWanted = [&, kind = KindToUncover(board.GetRack())](TileId tile) { return board.KindOf(tile) == kind; };
  const auto wanted = std::ranges::find_if(before, isWanted);
  if (after.empty() || wanted == before.end()) return after;

  std::optional<size_t> firstUncovered;
  for (size_t position = 0; position < before.size(); ++position) {
    // Being covered belongs to the place, so it is looked up by the tile that lies there before
    // the shuffle.
    if (board.IsCovered(before[position])) continue;
    if (isWanted(after[position])) return after;
    if (!firstUncovered) firstUncovered = position;
  }
  // Puts a wanted tile in the first uncovered place; the tile it displaces takes the wanted one's
  // place. This relies on a board with tiles having at least one uncovered, and the swap may
  // return a tile to where it was.
  std::swap(after[*firstUncovered], *std::ranges::find(after, *wanted));
  return after;
}

std::vector<TileId> ChooseCraneIntroductionTiles(const BoardState& board) {
  std::vector<TileId> chosen;
  for (TileId tile : board.UncoveredTiles()) {
    const auto isAlike = [&](TileId other) { return board.KindOf(other) == board.KindOf(tile); };
    // With matches of three, at most two of a kind get in, so that these tiles make no match by
    // themselves: A A A B gives A A B. Fewer come back when too few qualify.
    if (chosen.size() < kCraneLoad && std::ranges::count_if(chosen, isAlike) < kMatchSize - 1) chosen.push_back(tile);
  }
  return chosen;
}

std::vector<TileId> TestProps::ChooseLiftedTiles(const BoardState& board, Random& random) {
  // Tiles are dropped at random until three remain, which keeps the board order of the rest.
  std::vector<TileId> tiles = board.BoardTiles();
  while (tiles.size() > kCraneLoad) tiles.erase(tiles.begin() + random.Range(0, static_cast<int>(tiles.size())));
  return tiles;
}

std::vector<TileId> TestProps::ChooseMagnetTiles(const BoardState& board, Random& random) {
  // Seeds come from the whole board, covered tiles included.
  if (board.GetRack().Used() == 0) return GatherFreshMatch(board, board.BoardTiles(), random);
  const Rack::Group& last = board.GetRack().Groups().back();
  return Gather(board, last.kind, kMatchSize - static_cast<int>(last.tiles.size()));
}

std::vector<TileId> TestProps::ChooseShuffleOrder(const BoardState& board, Random& random) {
  if (!CanShuffle(board)) return {};
  std::vector<TileId> order = board.BoardTiles();
  // A plain shuffle: a tile may keep its place, and the rack's needs are not considered.
  random.Shuffle(order);
  return order;
}

}  // namespace pellor
