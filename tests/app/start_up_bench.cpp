#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "app/game.h"
#include "engine/render/draw_list.h"
#include "framework/flow/fsm.h"
#include "support/budgets.h"
#include "support/test_environment.h"

extern char** environ;

namespace pellor {
namespace {

constexpr int kFrameLimit = 1200;
constexpr int kStarts = 5;
constexpr double kBudgetMs = 300;

double Milliseconds(const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; }

/// The processor time of a whole process that starts the game, from its first instruction to the home screen.
double ColdStartMilliseconds() {
  char self[] = "/proc/self/exe";
  char flag[] = "--start-up-alone";
  char* arguments[] = {self, flag, nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self, nullptr, nullptr, arguments, environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

/// Each start is a new process on a new profile, so that no cache of an earlier one helps. The slowest counts.
void StartUp(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) {
    for (int start = 0; start < kStarts; ++start) {
      const double milliseconds = ColdStartMilliseconds();
      if (milliseconds < 0) return state.SkipWithError("The map was never reached");
      slowest = std::max(slowest, milliseconds);
    }
  }
  state.counters["slowest_cpu_ms"] = slowest;
  Report(
      {.what = "start-up, processor time of the slowest of five", .figure = slowest, .limit = kBudgetMs, .unit = "ms"});
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

void StartUpAlone() {
  Log::SetPrintLevel(LogLevel::Fatal);
  const TemporaryDirectory folder;
  // Made on the heap and never torn down: quitting is not part of starting.
  Game& game = *new Game({.platform = {folder.Path(), DateTime(2026, 3, 5)}});
  DrawList list;
  game.Launch();
  int frames = 0;
  while (GameManager::Procedure->CurrentProcedureName() != "ProcedureExecuteProcess" && ++frames < kFrameLimit) {
    game.Tick(1 / 60.0f);
    game.Draw(list);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder.Path(), ignored);
  _exit(frames < kFrameLimit ? 0 : 1);
}

}  // namespace pellor
