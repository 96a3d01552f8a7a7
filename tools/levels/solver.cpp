#include "levels/solver.h"

#include <algorithm>

#include "levels/puzzle.h"

namespace pellor {
namespace {

/// A narrow search clears most deals at once, so the wide ones are rarely paid for.
constexpr std::array kBeamWidths{1, 6, 40, 300};
/// Of each kind, only so many of the easiest tiles to reach are tried.
constexpr int kChoicesPerKind = 4;
/// A tile that takes more taps than this to reach would overflow the rack.
constexpr int kDeepestDig = 9;
/// A free rack place is worth as much as lifting so many covers.
constexpr int kPlaceWorth = 12;

/// A beam search in which one step is one match: pick a kind, pick its tiles, tap whatever lies on them.
class BeamSearch {
 public:
  explicit BeamSearch(const Puzzle& puzzle) : puzzle(puzzle) {
    for (int tile = 0; tile < std::ssize(puzzle.tiles); ++tile) {
      everyTile.Add(tile);
      tilesOfKind[puzzle.tiles[tile].kind].Add(tile);
    }
  }

  std::optional<std::vector<int>> Run(size_t width) {
    beams = {{Position{everyTile, puzzle.rack}}};
    while (!beams.back().front().left.IsEmpty()) {
      successors.clear();
      for (int parent = 0; parent < std::ssize(beams.back()); ++parent) Expand(parent);
      if (successors.empty()) return std::nullopt;
      beams.push_back(BestSuccessors(width));
    }
    return Taps();
  }

 private:
  struct Position {
    TileSet left;
    Tally rack;
    int coversLifted = 0;
    int parent = 0;
    /// The tiles of the step that led here.
    TileSet tapped;

    int Promise() const { return coversLifted - rack.used * kPlaceWorth; }
  };

  void Expand(int parent) {
    const Position& from = beams.back()[parent];
    for (int kind = 0; kind < kKindLimit; ++kind) {
      choices.clear();
      (tilesOfKind[kind] & from.left).ForEach([&](int tile) {
        const int taps = (puzzle.tiles[tile].price & from.left).Count();
        if (taps <= kDeepestDig) choices.emplace_back(taps, tile);
      });
      std::ranges::sort(choices);
      if (choices.size() > kChoicesPerKind) choices.resize(kChoicesPerKind);
      Combine(parent, kMatchSize - from.rack.counts[kind], 0, {});
    }
  }

  void Combine(int parent, int missing, int firstChoice, const TileSet& price) {
    if (missing == 0) return TapUntilMatch(parent, price & beams.back()[parent].left);
    for (int choice = firstChoice; choice + missing <= std::ssize(choices); ++choice) {
      TileSet total = price;
      Combine(parent, missing - 1, choice + 1, total |= puzzle.tiles[choices[choice].second].price);
    }
  }

  void TapUntilMatch(int parent, TileSet pending) {
    const Position& from = beams.back()[parent];
    Position next{from.left, from.rack, from.coversLifted, parent};
    while (next.rack.used < puzzle.places) {
      const int tile = pending.First();
      pending.Remove(tile);
      next.left.Remove(tile);
      next.tapped.Add(tile);
      next.coversLifted += static_cast<int>(puzzle.tiles[tile].below.size());
      if (next.rack.Add(puzzle.tiles[tile].kind)) return successors.push_back(next);
    }
  }

  std::vector<Position> BestSuccessors(size_t width) const {
    std::vector<std::pair<int, int>> ranking;
    for (int index = 0; index < std::ssize(successors); ++index) {
      ranking.emplace_back(-successors[index].Promise(), index);
    }
    std::ranges::sort(ranking);
    std::vector<Position> best;
    for (size_t rank = 0; rank < ranking.size() && best.size() < width; ++rank) {
      const Position& position = successors[ranking[rank].second];
      if (std::ranges::count(best, position.left, &Position::left) == 0) best.push_back(position);
    }
    return best;
  }

  std::vector<int> Taps() const {
    std::vector<int> taps;
    int index = 0;
    for (auto beam = beams.rbegin(); beam != beams.rend(); ++beam) {
      int inserted = 0;
      (*beam)[index].tapped.ForEach([&](int tile) { taps.insert(taps.begin() + inserted++, tile); });
      index = (*beam)[index].parent;
    }
    return taps;
  }

  const Puzzle& puzzle;
  TileSet everyTile;
  std::array<TileSet, kKindLimit> tilesOfKind;
  /// The positions kept after each match.
  std::vector<std::vector<Position>> beams;
  std::vector<Position> successors;
  /// The taps needed to reach a tile, and the tile.
  std::vector<std::pair<int, int>> choices;
};

}  // namespace

std::optional<std::vector<int>> Solve(const Puzzle& puzzle) {
  BeamSearch search(puzzle);
  for (int width : kBeamWidths) {
    if (auto taps = search.Run(width)) return taps;
  }
  return std::nullopt;
}

std::optional<std::vector<TileId>> Solve(const BoardState& board) {
  const auto puzzle = Puzzle::From(board);
  auto taps = puzzle ? Solve(*puzzle) : std::nullopt;
  if (!taps) return std::nullopt;
  for (int& tap : *taps) tap = puzzle->tiles[tap].id;
  return taps;
}

}  // namespace pellor
