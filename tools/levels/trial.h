#pragma once

#include <span>

#include "board/rules/level_data.h"
#include "engine/core/random.h"
#include "levels/puzzle.h"

namespace pellor {

/// The kinds that every tile skin has.
std::span<const int> SkinKinds();

/// Deals a valid level again and again, as the game would, and has it played.
class Trial {
 public:
  Trial(const Pellor_LevelData& level, uint64_t seed);

  void SetKindCount(int count) { kindCount = count; }
  /// The percentage of `deals` that the casual player wins.
  double CasualWinRate(int deals);
  double SolverWinRate(int deals);

 private:
  void Deal();

  Puzzle puzzle;
  bool isFixed;
  std::vector<int> namedKinds;
  int kindCount;
  Random random;
};

}  // namespace pellor
