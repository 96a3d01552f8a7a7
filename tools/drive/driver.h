#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_steps.h"
#include "platform/time/date_time.h"

struct rusage;

namespace pellor {

class Game;
class Node;
class Window;

struct DriverOptions {
  std::filesystem::path dataDirectory;
  glm::ivec2 size{1080, 1920};
  uint64_t seed = 1;
  /// Local time.
  DateTime now{2026, 3, 5, 11, 30, 0, DateTimeKind::Local};
  std::string language;
  /// Frames that cost more are described in `DriverStats::slowFrames`.
  double slowFrameMilliseconds = 30;
  /// Draws every frame in a window on the display and shows it, so that the graphics driver sees each as the game's.
  bool show = false;
};

/// What happened since the driver last handed these out.
struct DriverStats {
  /// Processor time for the update and the draw list.
  std::vector<float> frameMilliseconds;
  /// The most draw calls that a renderer which drew every frame issued for one.
  int mostDrawCalls = 0;
  /// The most pixels that its calls covered in a frame, over the screen's.
  double mostShaded = 0;
  /// Those pixels summed over the frames.
  double shaded = 0;
  /// The pixels that the software GL driver counts as shaded for the same calls, summed over the frames, where they are
  /// shown.
  double blocksShaded = 0;
  std::vector<std::string> errors;
  std::vector<std::string> missing;
  /// Each frame that cost more than `DriverOptions::slowFrameMilliseconds`, with what it did and how long each step
  /// took.
  std::vector<std::string> slowFrames;
  /// The costliest frame: its processor time, and where it came, as its number, its costliest step and the forms
  /// showing.
  struct LongestFrame {
    double milliseconds = 0;
    std::string where;
  } longest;
};

/// Runs the real game with no display, on a virtual clock, and plays it as a finger would (docs/driver.md). Whatever
/// cannot be done throws, except in `Execute`, which answers with the error.
class Driver : public Object {
 public:
  static constexpr float kFrameSeconds = 1 / 60.0f;
  /// The analytics events kept for `events`; beyond that the oldest half goes.
  static constexpr size_t kMostEvents = 10000;

  /// The game is made but not launched, so that a profile can be seeded first.
  explicit Driver(DriverOptions options);
  ~Driver() override;

  /// One line of the command language.
  Json Execute(std::string_view line);

  /// Launches the game unless it is running; after a quit, on the same data.
  void Launch();
  /// Tears the game down and makes it anew, unlaunched, with the clock and the settings carried over. `whileClosed`
  /// runs in between, when no file of the profile is open.
  void Restart(const std::function<void()>& whileClosed = {});
  /// Whether the splash screen has come and gone.
  bool Started() const;
  void Set(const std::string& key, const Json& value);

  void RunFrames(int count = 1);
  void Wait(float seconds);
  /// Whether the condition came to hold in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
  /// Runs until the form is visible.
  void Until(std::string_view form, float seconds = 30);

  /// Class names of the visible forms and reward panels, topmost last.
  std::vector<std::string> Forms() const;
  bool IsVisible(std::string_view form) const;
  /// The topmost visible node whose path ends with `id`, or null.
  Node* FindVisible(std::string_view id) const;

  void Tap(std::string_view id);
  void Tap(Vec2 pixel);
  void Drag(Vec2 fromPixel, Vec2 toPixel, float seconds = 0.2f);
  void Back();

  /// Gives the number of draw calls that the window's renderer issued for it.
  int Shot(const std::filesystem::path& file);
  /// What a renderer that drew every frame issued for the last: the steps of the window's renderer, counted, with no
  /// graphics context.
  const RenderCounts& Counts() const { return counts; }

  DriverStats stats;
  /// Hears each frame's draw list, as a renderer would take it, and what that renderer issued for it.
  std::function<void(const DrawList&, const RenderCounts&)> onDrawn;
  /// The analytics events not yet handed out, as `{name, params}`, the latest `kMostEvents` at most.
  Json events = Json::array();

 private:
  void MakeGame();
  /// Tells the list of the renderer that draws the frames, which holds these pictures unless it is the shown window.
  void DrawOnOwnRenderer(const KeptPictures& held = {});
  std::string DescribeSlowFrame(double milliseconds, const rusage& before) const;
  std::string DescribeLongestFrame() const;

  DriverOptions options;
  Json settings = Json::object();
  std::unique_ptr<Window> window;
  /// Where every frame is shown, with `DriverOptions::show`.
  std::unique_ptr<Window> shown;
  std::unique_ptr<Game> game;
  DrawList list;
  RenderCounts counts;
  bool launched = false;
};

}  // namespace pellor
