#include <benchmark/benchmark.h>

#include "app/game.h"
#include "framework/flow/fsm.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

constexpr int kFrameLimit = 1200;

/// From nothing to a home screen that takes taps, on a new profile. The budget is 300 ms of processor time.
void StartUp(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Fatal);
  for (auto _ : state) {
    const TemporaryDirectory folder;
    Game game({.platform = {folder.Path(), DateTime(2026, 3, 5)}});
    game.Launch();
    int frames = 0;
    while (GameManager::Procedure->CurrentProcedureName() != "ProcedureExecuteProcess" && ++frames < kFrameLimit) {
      game.Tick(1 / 60.0f);
    }
    if (frames == kFrameLimit) state.SkipWithError("The map was never reached");
    state.counters["frames"] = frames;
  }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace pellor
