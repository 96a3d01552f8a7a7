/*
 * Decides what each level should be like before any layout exists. Curves of knots give size,
 * number of kinds, depth and win rate by level number, and the difficulty, the folder and some
 * chance adjust them. Families are handed out from a queue for each folder, so that outlines take
 * turns. One random stream runs through the whole plan, so an extra draw anywhere changes what
 * comes after it.
 */
#include "levels/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/core/random.h"

namespace pellor {
namespace {

constexpr int kLastTutorialLevel = 10;
constexpr int kFirstHardLevel = 15;
constexpr int kHardInterval = 5;
constexpr int kFirstSuperHardLevel = 30;
constexpr int kSuperHardInterval = 15;
constexpr int kFirstLevelWithPiles = 8;
/// The crane's introduction needs a level with few tiles of each kind.
constexpr int kCraneLevel = 23;
constexpr int kCraneLevelTiles = 60;
constexpr double kAimTolerance = 2.5;

struct Folder {
  std::string_view name;
  int levelCount;
  int sizePercent;
  /// How far the win rates are pushed towards the easy end of their band (1) or the hard end (-1).
  double ease;
};
constexpr Folder kFolders[] = {
    {kDefaultLevelFolder, kLevelCount, 100, 0}, {"Level_A", 50, 90, 1}, {"Level_B", 50, 115, -1}};

struct Knot {
  int level;
  double value;
};
constexpr Knot kTiles[] = {{1, 9},   {2, 21},   {4, 30},    {10, 57},          {14, 69},
                           {25, 84}, {50, 105}, {150, 135}, {kLevelCount, 180}};
constexpr Knot kKinds[] = {{1, 3}, {2, 3}, {4, 5}, {10, 7}, {14, 9}, {50, 11}, {150, 13}, {kLevelCount, 16}};
/// Tiles for each tile of the outline. Shallow boards show so much that they would need many kinds to be a puzzle.
constexpr Knot kLeastDepth[] = {{1, 1.4}, {10, 1.6}, {11, 2.5}, {60, 2.8}, {kLevelCount, 3.3}};
// The jump between levels 10 and 11, here from 2.1 to 3.5, sets the shallow tutorial boards apart
// from the rest.
constexpr Knot kMostDepth[] = {{1, 2}, {10, 2.1}, {11, 3.5}, {60, 4.6}, {kLevelCount, 5.8}};
constexpr double kExtraDepthOfHardLevels = 0.6;
constexpr Knot kNormalWinRate[] = {{11, 89}, {50, 82}, {200, 73}, {kLevelCount, 66}};
// Starts at 16, the level after the first hard one, just as the curves below start at the first
// level that uses them.
constexpr Knot kBreatherWinRate[] = {{16, 88}, {kLevelCount, 84}};
constexpr Knot kHardWinRate[] = {{15, 45}, {kLevelCount, 34}};
constexpr Knot kSuperHardWinRate[] = {{30, 22}, {kLevelCount, 17}};

// Interpolates linearly between the two knots around the level: on kTiles, level 7 gives 30 + 27 *
// 3 / 6 = 43.5. Knots must be sorted, and the level must not lie beyond the last one.
double Along(std::span<const Knot> curve, int level) {
  // Skipping the first knot guarantees one before the match, even for the curve's first level.
  const auto next = std::ranges::find_if(curve.subspan(1), [&](const Knot& knot) { return knot.level >= level; });
  const Knot& from = next[-1];
  return from.value + (next->value - from.value) * (level - from.level) / (next->level - from.level);
}

bool IsHard(int number) { return DifficultyOf(number) != TileLevelHardType::Normal; }
// The level right after a hard one. Hard levels are multiples of 5, so a breather is not hard
// itself.
bool IsBreather(int number) { return IsHard(number - 1); }

WinRateBand Aim(const Folder& folder, int number, Random& random) {
  if (number <= kLastTutorialLevel) return {98.5, 100};
  const auto around = [](double rate) { return WinRateBand{rate - kAimTolerance, rate + kAimTolerance}; };
  switch (DifficultyOf(number)) {
    case TileLevelHardType::Heroic: return around(Along(kSuperHardWinRate, number) + folder.ease * 2);
    // The hard folder is pushed further than the easy one: at level 15, where the curve gives 45,
    // Level_A aims around 48 and Level_B around 35.
    case TileLevelHardType::Hard: return around(Along(kHardWinRate, number) + folder.ease * (folder.ease > 0 ? 3 : 10));
    default: break;
  }
  if (IsBreather(number)) return around(Along(kBreatherWinRate, number) + folder.ease * 2);
  // The cap at 90 puts the top of the band at 92.5, below the 95 that AllowedWinRate accepts.
  return around(std::min(90.0, Along(kNormalWinRate, number) + random.Range(-3, 4) + folder.ease * 10));
}

int TileCount(const Folder& folder, int number, Random& random) {
  if (number == 1) return static_cast<int>(kTiles[0].value);
  if (number == kCraneLevel) return kCraneLevelTiles;
  int percent = IsHard(number) ? 112 : IsBreather(number) ? 80 : 100;
  if (number > kLastTutorialLevel && !IsHard(number)) percent += random.Range(-10, 6);
  // Both factors are percentages, hence 10000: level 50 of Level_B is hard, so 105 * 112 * 115 /
  // 10000 gives 135 after truncation. The result need not divide by three.
  return static_cast<int>(Along(kTiles, number) * percent * folder.sizePercent / 10000);
}

/// Takes the family that has waited longest among those of a fitting size, give or take a few.
const Family* NextFamily(std::vector<const Family*>& queue, int number, int tileCount, Random& random) {
  const auto family = std::ranges::find_if(queue, [&](const Family* candidate) {
    // Hard levels are judged as if they were 0.6 shallower, so they get smaller outlines and
    // deeper stacks: 120 tiles on an area of 30 count as 3.4 instead of 4.
    const double depth = 1.0 * tileCount / candidate->Area() - (IsHard(number) ? kExtraDepthOfHardLevels : 0);
    return depth >= Along(kLeastDepth, number) && depth <= Along(kMostDepth, number);
  });
  if (family == queue.end()) throw std::runtime_error(fmt::format("No family suits level {}", number));
  // Copied before the erase, which invalidates the iterator.
  const Family* chosen = *family;
  queue.erase(family);
  // Going back a random few places from the end varies the order of the next round. The queue must
  // hold at least as many families as the largest offset.
  queue.insert(queue.end() - random.Range(0, 8), chosen);
  return chosen;
}

}  // namespace

TileLevelHardType DifficultyOf(int number) {
  // Must be tested first, as multiples of 15 are multiples of 5 too: 15 is Hard, but 30 and 45 are
  // Heroic.
  if (number >= kFirstSuperHardLevel && number % kSuperHardInterval == 0) return TileLevelHardType::Heroic;
  if (number >= kFirstHardLevel && number % kHardInterval == 0) return TileLevelHardType::Hard;
  return TileLevelHardType::Normal;
}

WinRateBand AllowedWinRate(int number) {
  if (number <= kLastTutorialLevel) return {95, 100};
  switch (DifficultyOf(number)) {
    case TileLevelHardType::Heroic: return {10, 30};
    case TileLevelHardType::Hard: return {25, 55};
    default: return {IsBreather(number) ? 75.0 : 55.0, 95};
  }
}

std::vector<LevelPlan> PlanLevels(uint64_t seed) {
  Random random(seed);
  std::vector<LevelPlan> plans;
  for (const Folder& folder : kFolders) {
    std::vector<const Family*> queue;
    // The first family is kept for level 1 and stays out of the queue.
    for (const Family& family : std::span(Families()).subspan(1)) queue.push_back(&family);
    random.Shuffle(queue);
    for (int number = 1; number <= folder.levelCount; ++number) {
      const int tileCount = TileCount(folder, number, random);
      // Braced initialisers run in order, so the draws for family, piles, aim and seed follow the
      // order of these fields.
      plans.push_back({
          .folder = folder.name,
          .number = number,
          .family = number == 1 ? &Families().front() : NextFamily(queue, number, tileCount, random),
          .tileCount = tileCount,
          .kindCount = static_cast<int>(Along(kKinds, number) + 0.5) + (IsHard(number)       ? 2
                                                                        : IsBreather(number) ? -1
                                                                                             : 0),
          .withPiles = number >= kFirstLevelWithPiles && random.Range(0, 5) < 2,
          .aim = Aim(folder, number, random),
          .seed = random.Next(),
      });
    }
  }
  return plans;
}

}  // namespace pellor
