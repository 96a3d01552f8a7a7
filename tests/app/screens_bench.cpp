#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "player/records/player_behavior_model.h"
#include "support/budgets.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

constexpr float kBoardFrameMs = 0.5f;
constexpr float kFrameMs = 1;
constexpr float kLongestFrameMs = 8;
constexpr int kBoardDrawCalls = 20;
constexpr int kDrawCalls = 40;
constexpr double kResidentMb = 150;
constexpr int kLevelsBeforeMeasuring = 30;

std::vector<std::string> Catalogue() {
  const TemporaryDirectory profile;
  return Driver({.dataDirectory = profile.Path()}).Execute("catalogue")["forms"].get<std::vector<std::string>>();
}

bool IsBoard(const std::string& screen) { return screen == "PellorPanel"; }

/// Opens each screen on a new profile and leaves it up for five seconds: the board against its own budgets, every
/// other screen against the rest.
void EveryScreen(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Fatal);
  std::vector<std::string> screens = Catalogue();
  const bool eachOnItsOwn = KeepChosenScreens(screens);
  Worst p99, longest, drawCalls, boardP99, boardLongest, boardDrawCalls;
  for (auto _ : state) {
    for (const std::string& screen : screens) {
      const TemporaryDirectory profile;
      Driver driver({.dataDirectory = profile.Path()});
      PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
      driver.RunUntil([&] { return driver.Started(); });
      driver.Wait(0.5f);
      driver.stats = {};
      const Json shown = driver.Execute("show " + screen);
      if (!shown["ok"]) {
        static std::string error;
        error = fmt::format("{}: {}", screen, shown["error"].get<std::string>());
        return state.SkipWithError(error.c_str());
      }
      if (IsBoard(screen)) {
        // Until the board is up, the frames are the home screen's, on its way there.
        drawCalls.Offer(std::exchange(driver.stats.mostDrawCalls, 0), "home, on the way to the board");
      }
      driver.Wait(5);
      std::vector<float>& frames = driver.stats.frameMilliseconds;
      std::ranges::sort(frames);
      (IsBoard(screen) ? boardP99 : p99).Offer(frames[frames.size() * 99 / 100], screen);
      (IsBoard(screen) ? boardLongest : longest).Offer(frames.back(), screen);
      (IsBoard(screen) ? boardDrawCalls : drawCalls).Offer(driver.stats.mostDrawCalls, screen);
      if (eachOnItsOwn)
        Report({"draw calls", static_cast<double>(driver.stats.mostDrawCalls), kDrawCalls, "", screen, true});
    }
  }
  state.counters["screens"] = static_cast<double>(screens.size());
  Report({"board, sample level: frame, 99th percentile", boardP99.value, kBoardFrameMs, "ms"});
  Report({"board, sample level: longest frame", boardLongest.value, kLongestFrameMs, "ms"});
  Report({"board, sample level: draw calls", boardDrawCalls.value, kBoardDrawCalls, "", "", true});
  Report({fmt::format("{} other screens: frame, 99th percentile", screens.size() - 1), p99.value, kFrameMs, "ms",
          p99.where});
  Report({"other screens: longest frame", longest.value, kLongestFrameMs, "ms", longest.where});
  Report({"other screens: draw calls", drawCalls.value, kDrawCalls, "", drawCalls.where, true});
}
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Resident megabytes, less the mappings of the graphics driver's libraries. With no window no graphics context is
/// made, so the driver holds nothing else.
double ResidentMbWithoutGraphicsDriver() {
  static const std::regex graphics(
      R"((libGL|libEGL|libGLES|libGLX|libgbm|libdrm|libglapi|libgallium|_dri\.so|libLLVM|libvulkan|libnvidia|/dev/dri))");
  std::ifstream smaps("/proc/self/smaps");
  static const std::regex mapping(R"(^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$)");
  size_t kilobytes = 0;
  bool counts = true;
  for (std::string line; std::getline(smaps, line);) {
    std::smatch match;
    if (std::regex_match(line, match, mapping)) {
      counts = !std::regex_search(match[1].str(), graphics);
    } else if (counts && line.starts_with("Rss:")) {
      kilobytes += std::stoul(line.substr(4));
    }
  }
  return static_cast<double>(kilobytes) / 1024;
}

/// Takes the pixels of each picture drawn, as the renderer does when it hands them to the graphics driver, and forgets
/// them as the driver would keep them.
class TexturesTaken {
 public:
  void Take(const DrawList& list) {
    std::erase_if(taken, [](const auto& texture) { return texture.expired() || !texture.lock()->IsResident(); });
    for (const DrawList::Batch& batch : list.Batches()) {
      for (int slot = 0; slot < batch.textureCount; ++slot) {
        const std::shared_ptr<Texture>& texture = batch.textures[slot];
        if (!texture->IsPatchwork() && taken.insert(texture).second) texture->TakeBitmap();
      }
    }
  }

 private:
  std::set<std::weak_ptr<Texture>, std::owner_less<>> taken;
};

/// Plays some levels, then opens every screen over the last; the highest figure counts. Pictures are decoded ahead, as
/// in the window. Each frame of it is also held to the budget of the longest.
void ResidentMemory(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Fatal);
  const std::vector<std::string> screens = Catalogue();
  Worst resident;
  Worst longest;
  for (auto _ : state) {
    const TemporaryDirectory profile;
    Driver driver({.dataDirectory = profile.Path()});
    Assets::SetDecodeAhead(true);
    TexturesTaken textures;
    driver.onDrawn = [&](const DrawList& list, const RenderCounts&) { textures.Take(list); };
    const Json life = driver.Execute(fmt::format("live {}", kLevelsBeforeMeasuring));
    if (!life["ok"]) return state.SkipWithError(life["error"].get<std::string>().c_str());
    resident.Offer(ResidentMbWithoutGraphicsDriver(), fmt::format("after {} levels", kLevelsBeforeMeasuring));
    for (const std::string& screen : screens) {
      driver.Execute("show " + screen);
      driver.Wait(1);
      resident.Offer(ResidentMbWithoutGraphicsDriver(), screen);
    }
    longest.Offer(driver.stats.longest.milliseconds, driver.stats.longest.where);
  }
  state.counters["resident_mb"] = resident.value;
  Report({"resident memory without the graphics driver", resident.value, kResidentMb, "MB", resident.where});
  Report({fmt::format("start-up, {} levels and every screen: longest frame", kLevelsBeforeMeasuring), longest.value,
          kLongestFrameMs, "ms", longest.where});
}
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellor
