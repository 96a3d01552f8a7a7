/*
 * Plays a puzzle to its end by taste and chance and tells whether it was won. Each turn scores the
 * uncovered tiles, taps the best and updates the rack, the cover counts and the open tiles, from
 * which the next turn is scored. The puzzle itself is left unchanged, and the random source is the
 * caller's, so its state carries on from one game to the next.
 */
#include "levels/casual_player.h"

#include <algorithm>

namespace pellor {
namespace {

/// Under more tiles than this, too little of a picture shows to tell its kind.
constexpr int kMostCoversToPeep = 2;

// Set far above the other weights, so that matches already begun in the rack come first.
constexpr int kAppealOfMatch = 1000;
constexpr int kAppealPerRackedAlike = 30;
constexpr int kAppealPerOpenAlike = 20;
constexpr int kAppealOfFreeingMatch = 40;
constexpr int kAppealOfLooseningMatch = 15;
constexpr int kAppealOfFreeingAnything = 6;
/// How much chance sways a choice.
constexpr int kWhim = 12;

class CasualPlayer {
 public:
  // Starts from the puzzle's own rack, which need not be empty. The puzzle may hold at most
  // `TileSet::kCapacity` tiles, the size of `covers`.
  CasualPlayer(const Puzzle& puzzle, Random& random) : puzzle(puzzle), random(random), rack(puzzle.rack) {
    for (int tile = 0; tile < std::ssize(puzzle.tiles); ++tile) {
      left.Add(tile);
      covers[tile] = puzzle.tiles[tile].coverCount;
      if (covers[tile] == 0) Uncover(tile);
    }
  }

  bool Play() {
    while (!open.empty() && rack.used < puzzle.places) Tap(Choose());
    // The game ends when no tile is open or the rack is full; an empty rack is what tells a win.
    return rack.used == 0;
  }

 private:
  int KindOf(int tile) const { return puzzle.tiles[tile].kind; }
  int Room() const { return puzzle.places - rack.used; }
  int Missing(int kind) const { return kMatchSize - rack.counts[kind]; }
  // The tiles still missing must both lie open and fit in the rack. With one of three racked, it
  // takes two open tiles and two free places.
  bool CanMatch(int tile) const { return Missing(KindOf(tile)) <= std::min(openOfKind[KindOf(tile)], Room()); }
  bool Peeps(int tile) const {
    // A tile with hiders still on the board does not show, however few tiles cover it.
    return covers[tile] <= kMostCoversToPeep && (puzzle.tiles[tile].hiders & left).IsEmpty();
  }

  int Choose() {
    const bool seesMatch = std::ranges::any_of(open, [&](int tile) { return CanMatch(tile); });
    // Every score is at least zero, so the first candidate replaces the -1. Equal scores go to the
    // higher tile number.
    std::pair best(-1, 0);
    for (int tile : open) {
      if (seesMatch && !CanMatch(tile)) continue;
      // With a match in sight, two alike in the rack give 2000, one gives 1000 and none gives 0,
      // before the rest is added.
      const int appeal = seesMatch ? kAppealOfMatch * rack.counts[KindOf(tile)] : AppealOfKind(KindOf(tile));
      best = std::max(best, {appeal + AppealOfWhatLiesUnder(tile) + random.Range(0, kWhim), tile});
    }
    return best.second;
  }

  int AppealOfKind(int kind) const {
    // The tile itself is among the open ones, hence the -1. One racked and no other open gives 30;
    // none racked and one other open gives 20.
    return kAppealPerRackedAlike * rack.counts[kind] + kAppealPerOpenAlike * (openOfKind[kind] - 1);
  }

  int AppealOfWhatLiesUnder(int tile) const {
    int appeal = 0;
    for (int lower : puzzle.tiles[tile].below) {
      const bool frees = covers[lower] == 1;
      if (frees) appeal += kAppealOfFreeingAnything;
      if (!Peeps(lower)) continue;
      const int kind = KindOf(lower);
      // Counts the taps that uncover the lower tile and complete its kind; this tile does both if
      // it is of that kind. With one racked and one cover of another kind, 2 + 1 - 0 = 3 places
      // are needed.
      const int tapsToMatch = Missing(kind) + covers[lower] - (kind == KindOf(tile));
      if (openOfKind[kind] + 1 < Missing(kind) || tapsToMatch > Room()) continue;
      // Freeing a tile whose kind has one racked adds 40 * 2 = 80, on top of the 6 for freeing
      // anything.
      appeal += (frees ? kAppealOfFreeingMatch : kAppealOfLooseningMatch) * (1 + rack.counts[kind]);
    }
    return appeal;
  }

  void Uncover(int tile) {
    open.push_back(tile);
    ++openOfKind[KindOf(tile)];
  }

  void Tap(int tile) {
    std::erase(open, tile);
    --openOfKind[KindOf(tile)];
    left.Remove(tile);
    rack.Add(KindOf(tile));
    for (int lower : puzzle.tiles[tile].below) {
      // A tile opens at the moment its last cover goes, so it enters `open` once.
      if (--covers[lower] == 0) Uncover(lower);
    }
  }

  const Puzzle& puzzle;
  Random& random;
  Tally rack;
  TileSet left;
  std::vector<int> open;
  std::array<int, kKindLimit> openOfKind{};
  // How many tiles still lie on each, counted down as they are tapped.
  std::array<int, TileSet::kCapacity> covers{};
};

}  // namespace

bool CasualPlayerWins(const Puzzle& puzzle, Random& random) { return CasualPlayer(puzzle, random).Play(); }

}  // namespace pellor
