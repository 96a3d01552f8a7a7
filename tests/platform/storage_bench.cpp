#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "platform/settings.h"
#include "platform/storage/preferences.h"
#include "support/budgets.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

constexpr int kSettingsKeys = 200000;
constexpr double kSettingsBudgetMs = 1000;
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

/// A settings file of many keys, flat or each in a group of its own, read as the game starts.
void ManySettings(benchmark::State& state) {
  const bool grouped = state.range(0);
  const TemporaryDirectory folder;
  std::string text = "{";
  for (int key = 0; key < kSettingsKeys; ++key) {
    if (key > 0) text += ',';
    text += grouped ? fmt::format(R"("group{}": {{"key": {}}})", key, key) : fmt::format(R"("key{}": {})", key, key);
  }
  const std::filesystem::path file = folder.Write("settings.json", text + "}");
  double slowest = 0;
  for (auto _ : state) {
    slowest = std::max(slowest, Milliseconds([&] { benchmark::DoNotOptimize(Settings(file).Find("key0")); }));
  }
  Report({fmt::format("settings.json of {} {}, read", kSettingsKeys, grouped ? "groups of one key" : "keys"), slowest,
          kSettingsBudgetMs, "ms"});
}
BENCHMARK(ManySettings)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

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
