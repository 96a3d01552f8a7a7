#include "levels/generator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "levels/checker.h"
#include "levels/layout.h"
#include "levels/parallel.h"
#include "levels/trial.h"

namespace pellor {
namespace {

constexpr int kMostSketches = 6000;
/// After each run of so many failed sketches, the size and the number of kinds may stray further from the plan.
constexpr int kPatience = 150;
/// Some outlines leave no room for piles.
constexpr int kSketchesWithPiles = 300;
constexpr int kFewestKinds = 3;
constexpr int kMostKinds = 18;
constexpr int kMostTiles = 210;
constexpr int kUncoveredPercent = 52;

/// Ever longer runs of deals, each with the error that it forgives, so that a miss is dropped cheaply.
struct Round {
  int deals;
  double margin;
};
constexpr Round kRounds[] = {{40, 14}, {160, 4}, {800, 0}};
constexpr int kSolverDeals = 100;

/// A board whose top layer hides everything beneath it looks flat, however deep it is.
bool LooksLayered(const Pellor_LevelData& level, int leeway) {
  const auto outline = std::ssize(level.AllLayerTileDict.begin()->second);
  const auto uncovered = std::ssize(UndealtBoard(level).UncoveredTiles());
  return level.TotalCount() == outline || uncovered * 100 <= outline * (kUncoveredPercent + 3 * leeway);
}

/// Negative when the level is too hard, positive when it is too easy, and 0 when it fits.
int CompareWithAim(Trial& trial, WinRateBand aim) {
  for (const auto& [deals, margin] : kRounds) {
    const double rate = trial.CasualWinRate(deals);
    if (rate < aim.least - margin) return -1;
    if (rate > aim.most + margin) return 1;
  }
  return 0;
}

/// Walks from the planned number of kinds towards the aim, until it fits or overshoots.
bool TuneKinds(Pellor_LevelData& level, const LevelPlan& plan, int leeway, uint64_t seed) {
  Trial trial(level, seed);
  int& kinds = level.TotalItemNum;
  for (int lastStep = 0; std::abs(kinds - plan.kindCount) <= leeway && kinds >= kFewestKinds && kinds <= kMostKinds;) {
    if (kinds * kMatchSize > level.TotalCount()) return false;
    trial.SetKindCount(kinds);
    const int step = CompareWithAim(trial, plan.aim);
    if (step == 0) return CheckLevel(level, plan.number).empty() && trial.SolverWinRate(kSolverDeals) == 100;
    if (step == -lastStep) return false;
    kinds += lastStep = step;
  }
  return false;
}

}  // namespace

Pellor_LevelData GenerateLevel(const LevelPlan& plan) {
  Random random(plan.seed);
  for (int sketch = 0; sketch < kMostSketches; ++sketch) {
    const int leeway = 1 + sketch / kPatience;
    const int spread = plan.tileCount * std::min(leeway, 8) / 25;
    const int wanted = plan.tileCount + random.Range(-spread, spread + 1);
    const bool withPiles = plan.withPiles && sketch < kSketchesWithPiles;
    Pellor_LevelData level{.AllLayerTileDict = SketchLayout(*plan.family, wanted, withPiles, random),
                           .TotalItemNum = plan.kindCount,
                           .TileLevelHardType = DifficultyOf(plan.number)};
    const int count = level.TileTotalNum = level.TotalCount();
    if (count % kMatchSize != 0 || count > kMostTiles || std::abs(count - plan.tileCount) > spread + 2) continue;
    level.MoveVect = Pellor_LevelData::GetMoveVect(level.AllLayerTileDict, level.Scale);
    if (!LooksLayered(level, leeway) || !CheckLevel(level, plan.number).empty()) continue;
    if (TuneKinds(level, plan, leeway, random.Next())) return level;
  }
  throw std::runtime_error(fmt::format("No {} fits {}/{}", plan.family->name, plan.folder, plan.number));
}

std::vector<Pellor_LevelData> GenerateLevels(std::span<const LevelPlan> plans, int threads) {
  std::vector<Pellor_LevelData> levels(plans.size());
  ForEachInParallel(plans.size(), threads, [&](size_t index) { levels[index] = GenerateLevel(plans[index]); });
  const auto isRepeat = [&](size_t index) {
    for (size_t earlier = 0; earlier < index; ++earlier) {
      if (plans[earlier].folder != plans[index].folder) continue;
      if (levels[earlier].AllLayerTileDict == levels[index].AllLayerTileDict) return true;
    }
    return false;
  };
  for (size_t index = 0; index < plans.size(); ++index) {
    for (LevelPlan plan = plans[index]; isRepeat(index); levels[index] = GenerateLevel(plan)) ++plan.seed;
  }
  return levels;
}

}  // namespace pellor
