/*
 * Plays one large level from its opening to its last match and reports frame times and draw calls
 * against budgets. The driver gathers statistics as it runs, and they are cleared between the
 * opening and the play, so that the opening counts towards the longest frame but not towards the
 * percentiles.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "drive/board_player.h"
#include "support/budgets.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

constexpr int kLargestLevel = 580;
constexpr float kFrameBudgetMs = 0.5f;
constexpr float kLongestBudgetMs = 8;
constexpr int kDrawCallBudget = 20;

/// From the first frame of the fall-in to the last match, played as fast as the tiles take taps.
void LargestLevel(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Fatal);
  TemporaryDirectory profile;
  Driver driver({.dataDirectory = profile.Path()});
  driver.RunUntil([&] { return driver.Started(); });
  driver.Wait(1);
  // Clearing the statistics assigns to the same object, so this reference stays good throughout.
  std::vector<float>& frames = driver.stats.frameMilliseconds;
  float start = 0;

  for (auto _ : state) {
    driver.stats = {};
    EnterLevel(driver, kLargestLevel);
    start = std::ranges::max(frames);
    driver.stats = {};
    if (!SolveLevel(driver)) state.SkipWithError("The level was not won");
  }

  std::ranges::sort(frames);
  // Sorted, 1000 frames give index 990 here, and the last one is the longest.
  const float p99 = frames[frames.size() * 99 / 100];
  const double longest = std::max(start, frames.back());
  state.counters = {{"start_ms", start},
                    {"p50_ms", frames[frames.size() / 2]},
                    {"p99_ms", p99},
                    {"draw_calls", driver.stats.mostDrawCalls}};
  const std::string level = fmt::format("board, level {}", kLargestLevel);
  Report({level + ": frame, 99th percentile", p99, kFrameBudgetMs, "ms"});
  Report({level + ": longest frame, its opening included", longest, kLongestBudgetMs, "ms"});
  Report({level + ": draw calls", static_cast<double>(driver.stats.mostDrawCalls), kDrawCallBudget, "", "", true});
}
// One pass only, since each pass clears the figures of the one before.
BENCHMARK(LargestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellor
