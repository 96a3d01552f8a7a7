#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <cstdlib>
#include <cstdio>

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

/// The mean over a second of frames, once what opens has settled.
double Overdraw(Driver& driver) {
  driver.Wait(kSettleSeconds);
  double sum = 0;
  int frames = 0;
  driver.onDrawn = [&](const DrawList& list) { sum += list.Overdraw(), ++frames; };
  driver.Wait(kMeasuredSeconds);
  driver.onDrawn = nullptr;
  return frames > 0 ? sum / frames : 0;
}

/// The pixels that the draw list covers over the screen's, on the home screen with and without each form over it, and
/// on the board, at a common and at a tall screen.
void ShadedPixels(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Fatal);
  Worst home, board;
  for (auto _ : state) {
    for (const glm::ivec2 size : kSizes) {
      if (std::getenv("FILL_SIZE") && SizeName(size) != std::getenv("FILL_SIZE")) continue;
      std::vector<std::string> screens;
      {
        const TemporaryDirectory profile;
        Driver driver({.dataDirectory = profile.Path(), .size = size});
        screens = driver.Execute("catalogue")["forms"].get<std::vector<std::string>>();
        PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
        driver.RunUntil([&] { return driver.Started(); });
        { const double o = Overdraw(driver); std::fprintf(stderr, "FILL home %s %.2f\n", SizeName(size).c_str(), o); home.Offer(o, "home, " + SizeName(size)); }
        for (const int level : kBoardLevels) {
          if (std::getenv("FILL_ONLY")) break;
          EnterLevel(driver, level);
          board.Offer(Overdraw(driver), fmt::format("level {}, {}", level, SizeName(size)));
        }
      }
      for (const std::string& screen : screens) {
        if (screen == "PellorPanel") continue;
        if (const char* only = std::getenv("FILL_ONLY"); only && std::string(only).find(screen) == std::string::npos) continue;
        const TemporaryDirectory profile;
        Driver driver({.dataDirectory = profile.Path(), .size = size});
        PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
        driver.RunUntil([&] { return driver.Started(); });
        driver.Wait(0.5f);
        if (!driver.Execute("show " + screen)["ok"]) continue;
        { const double o = Overdraw(driver); std::fprintf(stderr, "FILL %s %s %.2f\n", screen.c_str(), SizeName(size).c_str(), o); home.Offer(o, fmt::format("{}, {}", screen, SizeName(size))); }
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
