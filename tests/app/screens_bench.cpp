#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "drive/driver.h"
#include "player/records/player_behavior_model.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

/// The highest figure that any screen reached, against its budget.
struct Worst {
  void Offer(float figure, const std::string& screen) {
    if (figure > value) value = figure, where = screen;
  }
  std::string Text() const {
    return fmt::format("{} {:.3g} of {} ({}){}", name, value, budget, where, value > budget ? " OVER BUDGET" : "");
  }

  const char* name;
  float budget;
  float value = 0;
  std::string where{};
};

/// Opens each screen on a new profile and leaves it up for five seconds.
void EveryScreen(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Fatal);
  const auto screens = [] {
    const TemporaryDirectory profile;
    return Driver({.dataDirectory = profile.Path()}).Execute("catalogue")["forms"].get<std::vector<std::string>>();
  }();
  Worst p99{"p99 ms", 1}, longest{"longest ms", 8}, drawCalls{"draw calls", 40};
  for (auto _ : state) {
    for (const std::string& screen : screens) {
      const TemporaryDirectory profile;
      Driver driver({.dataDirectory = profile.Path()});
      PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
      driver.RunUntil([&] { return driver.Started(); });
      driver.Wait(0.5f);
      std::vector<float>& frames = driver.stats.frameMilliseconds;
      frames.clear();
      const Json shown = driver.Execute("show " + screen);
      if (!shown["ok"]) return state.SkipWithError(shown["error"].get<std::string>().c_str());
      driver.Wait(5);
      std::ranges::sort(frames);
      p99.Offer(frames[frames.size() * 99 / 100], screen);
      longest.Offer(frames.back(), screen);
      drawCalls.Offer(static_cast<float>(driver.DrawCalls()), screen);
    }
  }
  state.SetLabel(fmt::format("{}; {}; {}", p99.Text(), longest.Text(), drawCalls.Text()));
}
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellor
