#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "platform/storage/preferences.h"
#include "support/budgets.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

/// About a long-played game: every record, the objectives' counters and the league's rows.
constexpr int kSavedKeys = 120;
constexpr size_t kSavedValueBytes = 600;
constexpr double kCopyBudgetMs = 20;

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Renewing the last good copy happens on the main thread between two frames.
void LastGoodCopy(benchmark::State& state) {
  const TemporaryDirectory folder;
  Preferences preferences(folder.Path() / "preferences.db");
  for (int key = 0; key < kSavedKeys; ++key) {
    preferences.SetString(fmt::format("Player.Record{}", key), std::string(kSavedValueBytes, 'x'));
  }
  preferences.Flush();
  preferences.Commit();
  double slowest = 0;
  for (auto _ : state) slowest = std::max(slowest, Milliseconds([&] { preferences.KeepCopy(); }));
  Report({"the saved game's last good copy, renewed", slowest, kCopyBudgetMs, "ms"});
}
BENCHMARK(LastGoodCopy)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellor
