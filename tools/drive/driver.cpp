/*
 * Makes the game, steps it at a fixed sixtieth of a second and feeds it touches and keys,
 * measuring each frame as it goes. Waiting, tapping and dragging come down to `RunFrames`, which
 * ticks the game, fills the draw list, updates `stats` and, if asked to, shows the result. One
 * draw list serves the counting renderer, the shown window and the screenshots, so it has to be
 * told which renderer it is drawn for whenever that changes. Settings, seed and clock live on in
 * the driver, which lets `Restart` build a new game that carries on from the old.
 */
#include "drive/driver.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "app/game.h"
#include "app/screens/splash_loading_menu_manager.h"
#include "drive/commands.h"
#include "drive/survey.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/scene/input.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "platform/cloud/analytics.h"
#include "platform/settings.h"

namespace pellor {
namespace {

// `Started` waits out this many frames first; before the splash form exists, its absence would
// look like a finished start.
constexpr int kFramesBeforeSplash = 10;
constexpr int kFewestPixels = 240, kMostPixels = 8192;
/// Taller than this, the canvas grows so long that the way home lies out of reach.
constexpr int kMostHeightToWidth = 3;

// Time that this thread spent on a processor, so waiting and other processes do not count. 2 s and
// 500000 ns give 2000.5.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The figures add up over the thread's life, so a frame's share is the difference of two readings.
rusage ThreadUsage() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage;
}

// Rounds to the nearest frame, so that a float just under a whole number loses none: 0.2 s is 12
// frames. Less than half a frame gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)); }

/// When each step of the frame under way ended. Wall time, which is cheap to read; the frame's own cost is processor
/// time.
std::vector<std::pair<const char*, std::chrono::steady_clock::time_point>> stepEnds;

void NoteStepEnd(const char* step) { stepEnds.emplace_back(step, std::chrono::steady_clock::now()); }

}  // namespace

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
  // The log is heard before the game is made, so that errors from its making, and from the size
  // check below, reach `stats`.
  Log::OnLine().Add(this, [this](LogLevel level, const std::string& line) {
    if (level >= LogLevel::Error) stats.errors.push_back(line);
  });
  Log::OnMissing().Add(this, [this](const std::string& name) { stats.missing.push_back(name); });
  // `size` is a copy, so the message can still name the refused size after the default has
  // replaced it. 400x1300 fails, for instance, as 1300 exceeds 3 * 400.
  if (const glm::ivec2 size = options.size; std::min(size.x, size.y) < kFewestPixels ||
                                            std::max(size.x, size.y) > kMostPixels ||
                                            size.y > kMostHeightToWidth * size.x) {
    options.size = DriverOptions().size;
    Log::Error(
        "--size {}x{} must be from {} to {} pixels a side and at most {} times as tall as wide, so {}x{} is used.",
        size.x, size.y, kFewestPixels, kMostPixels, kMostHeightToWidth, options.size.x, options.size.y);
  }
  MakeGame();
}

// The hook is static and would outlast the driver. The members then go in reverse order of
// declaration, the game before the windows.
Driver::~Driver() { Engine::onStepEnded = nullptr; }

void Driver::MakeGame() {
  game = std::make_unique<Game>(GameOptions{
      .engine = {.screenSize = options.size, .seed = options.seed},
      .platform = {.dataDirectory = options.dataDirectory, .virtualStart = options.now, .language = options.language}});
  // Applied before any launch, so that the new game starts with what `Set` gave the earlier ones.
  for (const auto& [key, value] : settings.items()) Settings::Instance().Set(key, value);
  Analytics::Instance().onEvent.Add(this, [this](const AnalyticsEvent& event) {
    // At 10000 events the oldest 5000 go at once, so the costly shift of the array comes once in
    // 5000 events and not with each one.
    if (events.size() >= kMostEvents) events.erase(events.begin(), events.begin() + kMostEvents / 2);
    events.push_back({{"name", event.name}, {"params", event.params}});
  });
  Engine::onStepEnded = &NoteStepEnd;
  launched = false;
  DrawOnOwnRenderer();
}

void Driver::DrawOnOwnRenderer(const KeptPictures& held) {
  // Each frame is planned once, for the renderer that draws it: the shown window's, or else one on a screen of the
  // driver's size that draws every frame, counts what it would issue and holds no texture.
  list.DrawOn(shown ? shown->State() : RendererState{.pixels = options.size, .pictures = held});
}

void Driver::Restart(const std::function<void()>& whileClosed) {
  // Read while the old game still stands, so that the new one starts at the virtual time reached.
  // The next seed keeps it from repeating the same draws.
  options.now = DateTime::Now();
  ++options.seed;
  list = {};
  // `MakeGame` builds the new game before its assignment would drop the old one. Without this
  // reset both would exist at once, and `whileClosed` would run with the profile still in use.
  game.reset();
  if (whileClosed) whileClosed();
  MakeGame();
}

void Driver::Launch() {
  // `Restart` clears `launched`, so a game that has quit is remade and then launched by the next
  // line. A running game is left alone.
  if (Application::Instance().QuitRequested()) Restart();
  if (!std::exchange(launched, true)) game->Launch();
}

bool Driver::Started() const {
  return launched && Time::FrameCount() > kFramesBeforeSplash &&
         !GameManager::UI->HasUIForm<SplashLoadingMenuManager>();
}

void Driver::Set(const std::string& key, const Json& value) {
  // Remembered as well as applied, for `MakeGame` to set again after a restart.
  settings[key] = value;
  Settings::Instance().Set(key, value);
}

Json Driver::Execute(std::string_view line) {
  line = Trim(line);
  const std::string_view name = line.substr(0, line.find(' '));
  Json answer = {{"ok", true}};
  try {
    // Looked up before the launch, so that an unknown name fails without starting the game. `pref`
    // and `set` do not launch it either, which leaves time to seed a profile.
    const Command& command = FindCommand(name);
    if (name != "pref" && name != "set") Launch();
    CommandArguments arguments(line.substr(name.size()));
    command(*this, arguments, answer);
  } catch (const std::exception& failure) {
    // Replaces the whole answer, so results that a command added before it failed are dropped.
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  return answer;
}

void Driver::RunFrames(int count) {
  if (!launched) Launch();
  // Stops early once the game asks to quit. Further calls then run no frame until `Launch` has
  // remade the game.
  for (; count > 0 && !Application::Instance().QuitRequested(); --count) {
    if (options.show && !shown) {
      shown = Window::Open("pellor-drive", options.size);
      // The virtual clock paces the frames.
      shown->SetVerticalSync(false);
      DrawOnOwnRenderer();
    }
    // Starts the frame's marks afresh. The unnamed mark below is the start of the first step,
    // which is why the descriptions count from index 1.
    stepEnds.clear();
    const rusage before = ThreadUsage();
    NoteStepEnd("");
    const double start = ThreadMilliseconds();
    game->Tick(kFrameSeconds);
    game->Draw(list);
    // Covers the update and the draw list only; counting, rendering and presenting come later and
    // are not charged to the game.
    const double cost = ThreadMilliseconds() - start;
    stats.frameMilliseconds.push_back(static_cast<float>(cost));
    // Both descriptions read `stepEnds`, so they must be made before the next frame clears it.
    if (cost > options.slowFrameMilliseconds) stats.slowFrames.push_back(DescribeSlowFrame(cost, before));
    if (cost > stats.longest.milliseconds) stats.longest = {cost, DescribeLongestFrame()};
    // What the software GL driver counts is asked for only of frames that it draws.
    counts = list.Planned().Counts(list, options.show ? Counting::Blocks : Counting::Pixels);
    // Turns pixels into screenfuls: 4147200 covered pixels on 1080x1920 are 2.0, as if each were
    // painted twice. `Counts` and `onDrawn` get these ratios too.
    const double screen = static_cast<double>(options.size.x) * options.size.y;
    counts.pixels /= screen;
    counts.blockPixels /= screen;
    stats.mostDrawCalls = std::max(stats.mostDrawCalls, counts.drawCalls);
    stats.mostShaded = std::max(stats.mostShaded, counts.pixels);
    stats.shaded += counts.pixels;
    stats.blocksShaded += counts.blockPixels;
    if (onDrawn) onDrawn(list, counts);
    if (shown) {
      shown->Render(list);
      shown->Present();
    }
  }
}

std::string Driver::DescribeSlowFrame(double milliseconds, const rusage& before) const {
  // Time in the kernel, and its page faults, tell a frame slowed by a machine short of memory from one slowed by the
  // game.
  const rusage after = ThreadUsage();
  const auto systemMilliseconds = [](const rusage& usage) {
    return static_cast<double>(usage.ru_stime.tv_sec) * 1e3 + static_cast<double>(usage.ru_stime.tv_usec) / 1e3;
  };
  std::string steps = fmt::format("in the kernel {:.1f}, page faults {} and {} from disk; ",
                                  systemMilliseconds(after) - systemMilliseconds(before),
                                  after.ru_minflt - before.ru_minflt, after.ru_majflt - before.ru_majflt);
  // A step lasts from the mark before it to its own: marks at 0, 4 and 9 ms give 4.0 and 5.0. This
  // is wall time, so the sum can differ from the processor time at the head of the line.
  for (size_t step = 1; step < stepEnds.size(); ++step) {
    const std::chrono::duration<double, std::milli> took = stepEnds[step].second - stepEnds[step - 1].second;
    steps += fmt::format("{}{} {:.1f}", step == 1 ? "" : ", ", stepEnds[step].first, took.count());
  }
  return fmt::format("{:.1f} ms at frame {} (step {}; {}): {} ms", milliseconds, Time::FrameCount(),
                     GameManager::Process->CurrentProcessName(), fmt::join(Forms(), ", "), steps);
}

std::string Driver::DescribeLongestFrame() const {
  std::pair<const char*, double> costliest{"", 0};
  for (size_t step = 1; step < stepEnds.size(); ++step) {
    const std::chrono::duration<double, std::milli> took = stepEnds[step].second - stepEnds[step - 1].second;
    if (took.count() > costliest.second) costliest = {stepEnds[step].first, took.count()};
  }
  return fmt::format("frame {}, {} {:.1f} ms, under {}", Time::FrameCount(), costliest.first, costliest.second,
                     fmt::join(Forms(), ", "));
}

void Driver::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last. With 0 seconds it is
  // tested once and no frame runs; 30 seconds allow 1800 frames.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrames();
  }
  return true;
}

void Driver::Until(std::string_view form, float seconds) {
  if (RunUntil([&] { return IsVisible(form); }, seconds)) return;
  throw std::runtime_error(
      fmt::format("{} did not show in {} s; visible: {}", form, seconds, fmt::join(Forms(), ", ")));
}

std::vector<std::string> Driver::Forms() const {
  std::vector<std::string> names;
  for (const VisibleForm& form : VisibleForms()) names.push_back(form.className);
  return names;
}

bool Driver::IsVisible(std::string_view name) const {
  // Either the form's class or its node's name will do.
  return std::ranges::any_of(
      VisibleForms(), [&](const VisibleForm& form) { return form.className == name || form.node->name == name; });
}

Node* Driver::FindVisible(std::string_view id) const {
  const std::optional<VisibleNode> match = FindVisibleNode(id);
  return match ? match->node : nullptr;
}

void Driver::Tap(std::string_view id) {
  const std::optional<VisibleNode> match = FindVisibleNode(id);
  if (!match)
    throw std::runtime_error(fmt::format("nothing visible has the id {}; visible: {}", id, fmt::join(Forms(), ", ")));
  Tap(match->pixels.Center());
}

// With 0 seconds there are no moves, just one frame with the finger down and one after it lifts.
void Driver::Tap(Vec2 pixel) { Drag(pixel, pixel, 0); }

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel, float seconds) {
  Input::Instance().Press(fromPixel);
  RunFrames();
  for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
    // The fraction ends at exactly 1, so the finger is on `toPixel` for a frame before it lifts.
    // 0.2 s make 12 moves, and 14 frames with the press and the release. For 0 frames the loop is
    // skipped, and with it the division.
    Input::Instance().Move(Lerp(fromPixel, toPixel, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrames();
  }
  Input::Instance().Release();
  RunFrames();
}

void Driver::Back() {
  Input::Instance().PressKey(Key::Back);
  RunFrames();
}

int Driver::Shot(const std::filesystem::path& file) {
  // Made at the first shot and kept for later ones, also across restarts.
  if (!window) window = Window::Offscreen(options.size);
  list.DrawOn(window->State());
  // Draws again without a tick, so a shot does not advance the game or its clock.
  game->Draw(list);
  window->Render(list);
  window->SavePng(file);
  // The renderer that draws the frames took this one as drawn too.
  DrawOnOwnRenderer(window->State().pictures);
  return window->Counts().drawCalls;
}

}  // namespace pellor
