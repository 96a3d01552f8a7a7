/*
 * Estimates how often simulated players win a level. The puzzle is built once and a deal changes
 * only the kinds of its tiles, so covers and prices need no second calculation. Both rates draw
 * from the same random stream, so the order of calls affects the deals.
 */
#include "levels/trial.h"

#include <numeric>

#include "board/rules/dealing.h"
#include "levels/casual_player.h"

namespace pellor {
namespace {

constexpr int kSkinKindCount = 24;

Puzzle Undealt(LayerMap layers) {
  for (auto& [layer, cells] : layers) {
    for (auto& [cell, code] : cells) code = std::max(code, kFirstTileKind);
  }
  return Puzzle::From(BoardState(layers)).value();
}

}  // namespace

std::span<const int> SkinKinds() {
  static const auto kinds = [] {
    std::array<int, kSkinKindCount> numbers;
    std::iota(numbers.begin(), numbers.end(), kFirstTileKind);
    return numbers;
  }();
  return kinds;
}

Trial::Trial(const Pellor_LevelData& level, uint64_t seed)
    : puzzle(Undealt(level.AllLayerTileDict)),
      isFixed(!PellorUtil::IsNeedRandom(PellorUtil::CountCodes(level.AllLayerTileDict))),
      namedKinds(PellorUtil::NamedKinds(level)),
      kindCount(level.TotalItemNum),
      random(seed) {}

double Trial::CasualWinRate(int deals) {
  int wins = 0;
  for (int deal = 0; deal < deals; ++deal) {
    Deal();
    wins += CasualPlayerWins(puzzle, random);
  }
  // The number of deals must be above zero, or this divides zero by zero.
  return 100.0 * wins / deals;
}

double Trial::SolverWinRate(int deals) {
  int wins = 0;
  for (int deal = 0; deal < deals; ++deal) {
    Deal();
    wins += Solve(puzzle).has_value();
  }
  return 100.0 * wins / deals;
}

void Trial::Deal() {
  // A fixed level keeps its own kinds, so the solver meets the same puzzle each time and its rate
  // is either 0 or 100.
  if (isFixed) return;
  const int tileCount = static_cast<int>(puzzle.tiles.size());
  std::vector<int> pool = PellorUtil::DrawTilePool(tileCount, namedKinds, kindCount, SkinKinds(), random);
  random.Shuffle(pool);
  for (int tile = 0; tile < tileCount; ++tile) puzzle.tiles[tile].kind = pool[tile];
}

}  // namespace pellor
