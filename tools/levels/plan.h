#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "board/rules/level_data.h"
#include "levels/families.h"

/// The difficulty curve: what each level should be, before any is built.
namespace pellor {

inline constexpr int kLevelCount = 625;
inline constexpr uint64_t kShippedSeed = 5;

/// Percentages, both included.
struct WinRateBand {
  double least, most;

  bool Contains(double rate) const { return rate >= least && rate <= most; }
};

struct LevelPlan {
  std::string_view folder;
  int number;
  const Family* family;
  int tileCount;
  int kindCount;
  bool withPiles;
  /// The casual player's win rate to aim for, well inside `AllowedWinRate` so that chance does not carry it out.
  WinRateBand aim;
  uint64_t seed;
};

TileLevelHardType DifficultyOf(int number);
WinRateBand AllowedWinRate(int number);
inline constexpr double kLeastSolverWinRate = 95;

/// Every level of every folder, the main one first.
std::vector<LevelPlan> PlanLevels(uint64_t seed);

}  // namespace pellor
