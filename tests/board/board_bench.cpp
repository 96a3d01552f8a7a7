#include <benchmark/benchmark.h>

#include <algorithm>

#include "drive/board_player.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

constexpr int kLargestLevel = 580;
constexpr float kFrameBudgetMs = 0.5f;
constexpr float kStartBudgetMs = 8;
constexpr int kDrawCallBudget = 20;

/// From the first frame of the fall-in to the last match, played as fast as the tiles take taps.
void LargestLevel(benchmark::State& state) {
  TemporaryDirectory profile;
  Driver driver({.dataDirectory = profile.Path()});
  driver.RunUntil([&] { return driver.Started(); });
  driver.Wait(1);
  std::vector<float>& frames = driver.stats.frameMilliseconds;
  int drawCalls = 0;
  float start = 0;

  for (auto _ : state) {
    frames.clear();
    EnterLevel(driver, kLargestLevel);
    start = std::ranges::max(frames);
    frames.clear();
    const Ref<Attempt> attempt = OpenAttempt();
    attempt->onRackChanged.Add(attempt, [&] { drawCalls = std::max(drawCalls, driver.DrawCalls()); });
    if (!SolveLevel(driver)) state.SkipWithError("The level was not won");
  }

  std::ranges::sort(frames);
  const float p99 = frames[frames.size() * 99 / 100];
  state.counters = {
      {"start_ms", start}, {"p50_ms", frames[frames.size() / 2]}, {"p99_ms", p99}, {"draw_calls", drawCalls}};
  if (start >= kStartBudgetMs) state.SkipWithError("The level's first frame was over budget");
  if (p99 >= kFrameBudgetMs) state.SkipWithError("Frames were over budget");
  if (drawCalls > kDrawCallBudget) state.SkipWithError("There were too many draw calls");
}
BENCHMARK(LargestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellor
