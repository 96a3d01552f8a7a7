#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "drive/board_player.h"
#include "drive/driver.h"
#include "player/records/player_behavior_model.h"
#include "support/budgets.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

constexpr double kHomeOverdraw = 2.5;
constexpr double kBoardOverdraw = 3;
constexpr std::array kSizes{glm::ivec2{1080, 1920}, glm::ivec2{1080, 2520}};
constexpr std::array kBoardLevels{50, 120};
constexpr float kSettleSeconds = 1.5f;
constexpr float kMeasuredSeconds = 1;

std::string SizeName(glm::ivec2 size) { return fmt::format("{}x{}", size.x, size.y); }

/// The pixels that the renderer's calls cover over the screen's, as a mean over a second of frames once what opens
/// has settled.
double Overdraw(Driver& driver) {
  driver.Wait(kSettleSeconds);
  double sum = 0;
  int frames = 0;
  driver.onDrawn = [&](const DrawList&, const RenderCounts& counts) { sum += counts.pixels, ++frames; };
  driver.Wait(kMeasuredSeconds);
  driver.onDrawn = nullptr;
  return frames > 0 ? sum / frames : 0;
}

/// The pixels that the renderer's calls cover over the screen's, on the home screen with and without each form over it,
/// and on the board, at a common and at a tall screen.
void ShadedPixels(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Fatal);
  Worst home, board;
  bool eachOnItsOwn = false;
  for (auto _ : state) {
    for (const glm::ivec2 size : kSizes) {
      std::vector<std::string> screens;
      {
        const TemporaryDirectory profile;
        Driver driver({.dataDirectory = profile.Path(), .size = size});
        screens = driver.Execute("catalogue")["forms"].get<std::vector<std::string>>();
        eachOnItsOwn = KeepChosenScreens(screens);
        PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
        driver.RunUntil([&] { return driver.Started(); });
        home.Offer(Overdraw(driver), "home, " + SizeName(size));
        for (const int level : kBoardLevels) {
          EnterLevel(driver, level);
          board.Offer(Overdraw(driver), fmt::format("level {}, {}", level, SizeName(size)));
        }
      }
      for (const std::string& screen : screens) {
        if (screen == "PellorPanel") continue;
        const TemporaryDirectory profile;
        Driver driver({.dataDirectory = profile.Path(), .size = size});
        PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
        driver.RunUntil([&] { return driver.Started(); });
        driver.Wait(0.5f);
        if (!driver.Execute("show " + screen)["ok"]) continue;
        const std::string where = fmt::format("{}, {}", screen, SizeName(size));
        const double overdraw = Overdraw(driver);
        home.Offer(overdraw, where);
        if (eachOnItsOwn) Report({"pixels shaded per screen pixel", overdraw, kHomeOverdraw, "", where, true});
      }
    }
  }
  Report(
      {"home and every form over it: pixels shaded per screen pixel", home.value, kHomeOverdraw, "", home.where, true});
  Report({"board: pixels shaded per screen pixel", board.value, kBoardOverdraw, "", board.where, true});
}
BENCHMARK(ShadedPixels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellor
