/*
 * Carries out the text commands that drive the game, and keeps the table that maps their names to
 * functions. Commands enter the table while the program's static objects are built, and
 * `Driver::Execute` later looks one up and passes it the rest of the line. A command takes its
 * words from the left, acts through the driver or the engine's singletons, and leaves results in
 * the JSON answer. What goes wrong is thrown, for `Execute` to turn into an error answer. Input
 * commands run a frame after the input, so that the game has seen it before the next line.
 */
#include "drive/commands.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "drive/survey.h"
#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

namespace pellor {
namespace {

constexpr float kDefaultPatience = 30;

// A local static is built at the first call. Commands register from static initialisers in several
// source files, whose order is not fixed, so a plain global could be used before it exists. The
// keys are views and need text that outlives the table, such as the literals that `DRIVE_COMMAND`
// passes.
auto& Commands() {
  static std::map<std::string_view, Command> commands;
  return commands;
}

double Percentile(const std::vector<float>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  return std::round(sorted[static_cast<size_t>(static_cast<double>(sorted.size() - 1) * fraction)] * 1000.0) / 1000;
}

// The second number in statm is the resident size in pages. The product is formed before the
// shift: 51200 pages of 4096 bytes are 209715200 bytes, or 200 MB.
int64_t ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

// Only a view is kept, so the text must outlive this object.
CommandArguments::CommandArguments(std::string_view text) : rest(Trim(text)) {}

// Looks without taking. With no space left, `find` gives npos and `substr` the whole remainder.
bool CommandArguments::NumberIsNext() const { return ParseNumber<float>(rest.substr(0, rest.find(' '))).has_value(); }

std::string CommandArguments::Word() {
  if (Empty()) throw std::runtime_error("an argument is missing");
  const std::string_view word = rest.substr(0, rest.find(' '));
  // Trimming here keeps `rest` free of leading spaces, which `Empty` and the next `find` count on:
  // "10  20" leaves "20".
  rest = Trim(rest.substr(word.size()));
  return std::string(word);
}

float CommandArguments::Number() {
  const std::string word = Word();
  const std::optional<float> number = ParseNumber<float>(word);
  if (!number || !std::isfinite(*number)) throw std::runtime_error("'" + word + "' is not a number");
  return *number;
}

// Braces fix the evaluation order from left to right, so x is taken before y. Parentheses would
// not promise that.
Vec2 CommandArguments::Point() { return Vec2{Number(), Number()}; }

std::string CommandArguments::Rest() {
  if (Empty()) throw std::runtime_error("an argument is missing");
  return std::string(std::exchange(rest, {}));
}

// The first command of a name stays; a second is not added and gives false. The result lets the
// macro register through a static constant's initialiser.
bool RegisterCommand(std::string_view name, Command command) { return Commands().emplace(name, command).second; }

const Command& FindCommand(std::string_view name) {
  const auto entry = Commands().find(name);
  if (entry == Commands().end()) throw std::runtime_error(fmt::format("there is no command '{}'", name));
  return entry->second;
}

DRIVE_COMMAND(wait) { driver.Wait(arguments.Number()); }

DRIVE_COMMAND(until) {
  const std::string form = arguments.Word();
  driver.Until(form, arguments.Empty() ? kDefaultPatience : arguments.Number());
}

DRIVE_COMMAND(forms) { answer["forms"] = driver.Forms(); }

DRIVE_COMMAND(nodes) {
  Json& nodes = answer["nodes"] = Json::array();
  for (const VisibleNode& visible : VisibleNodes()) {
    const bool isControl = visible.node->GetComponent<PointerHandler>();
    // A control is listed with the text of its children, even if that is empty; another node only
    // for text of its own. A button's visible label therefore appears twice, within the button and
    // by itself.
    const Text* text = isControl ? visible.node->GetComponentInChildren<Text>() : visible.node->GetComponent<Text>();
    if (!isControl && (!text || text->GetText().empty())) continue;
    const glm::ivec2 corner = glm::round(visible.pixels.min), size = glm::round(visible.pixels.Size());
    nodes.push_back({{"path", visible.node->Path()},
                     {"rect", {corner.x, corner.y, size.x, size.y}},
                     {"text", text ? text->GetText() : ""},
                     {"tappable", visible.Tappable()}});
  }
}

DRIVE_COMMAND(tap) {
  // The whole remainder is taken first, since an id may hold spaces. Exactly two words that start
  // with a number are a pixel, as in "540 960"; a single "540" is still looked up as an id.
  const std::string target = arguments.Rest();
  if (CommandArguments point(target); point.NumberIsNext() && Words(target).size() == 2) {
    driver.Tap(point.Point());
  } else {
    driver.Tap(target);
  }
}

DRIVE_COMMAND(press) {
  const Vec2 pixel = arguments.Point();
  Input::Instance().Press(
      pixel, !arguments.Empty() && arguments.Word() == "right" ? PointerButton::Right : PointerButton::Left);
  driver.RunFrames();
}

DRIVE_COMMAND(move) {
  Input::Instance().Move(arguments.Point());
  driver.RunFrames();
}

DRIVE_COMMAND(release) {
  // Both buttons are let go, as the command does not say which one `press` held.
  for (const PointerButton button : {PointerButton::Left, PointerButton::Right}) Input::Instance().Release(button);
  driver.RunFrames();
}

DRIVE_COMMAND(drag) {
  // Taken in a statement of its own, because the order in which a call's arguments are evaluated
  // is not fixed and the two points could swap.
  const Vec2 from = arguments.Point();
  driver.Drag(from, arguments.Point());
}

DRIVE_COMMAND(wheel) {
  Input::Instance().Wheel(arguments.Number());
  driver.RunFrames();
}

DRIVE_COMMAND(type) {
  Input::Instance().Type(arguments.Rest());
  driver.RunFrames();
}

DRIVE_COMMAND(key) {
  const std::optional<Key> key = ParseEnum<Key>(arguments.Word());
  if (!key) throw std::runtime_error("the keys are Back, Enter and Backspace");
  Input::Instance().PressKey(*key);
  driver.RunFrames();
}

DRIVE_COMMAND(back) { driver.Back(); }

DRIVE_COMMAND(pause) {
  // The touch is cancelled before the game goes to the background, so none is still held when it
  // returns.
  Input::Instance().CancelTouch();
  Application::Instance().SetInBackground(true);
  driver.RunFrames();
}

DRIVE_COMMAND(resume) {
  Application::Instance().SetInBackground(false);
  driver.RunFrames();
}

// `Execute` has launched the old game by now, but the new one stays unlaunched until a later
// command needs it. `pref` and `set` can thus seed it in between.
DRIVE_COMMAND(restart) { driver.Restart(); }

DRIVE_COMMAND(shot) { answer["draw_calls"] = driver.Shot(arguments.Rest()); }

DRIVE_COMMAND(pref) {
  Preferences& preferences = Preferences::Instance();
  const std::string key = arguments.Word();
  if (!arguments.Empty()) {
    preferences.SetString(key, arguments.Rest());
    preferences.Flush();
    if (!preferences.Commit()) throw std::runtime_error("the preference could not be saved");
  }
  // Read back after any write. A key that does not exist answers null, which differs from an empty
  // string.
  answer["value"] = preferences.HasKey(key) ? Json(preferences.GetString(key)) : Json();
}

DRIVE_COMMAND(set) {
  const std::string key = arguments.Word();
  // The value is JSON, so a string needs its quotes, and malformed text throws.
  driver.Set(key, Json::parse(arguments.Rest()));
}

DRIVE_COMMAND(clock) {
  const std::optional<DateTime> time = DateTime::ParseIso(arguments.Rest());
  if (!time) throw std::runtime_error("a time looks like 2026-03-05T11:30:00");
  Clock::Instance().Set(*time);
}

// Hands the events out once and leaves an empty array, not null, for the next ones to be appended
// to.
DRIVE_COMMAND(events) { answer["events"] = std::exchange(driver.events, Json::array()); }

DRIVE_COMMAND(stats) {
  // Takes the figures and resets them, so that the next call covers only the frames after this
  // one.
  DriverStats stats = std::exchange(driver.stats, {});
  std::ranges::sort(stats.frameMilliseconds);
  answer["frames"] = stats.frameMilliseconds.size();
  answer["cpu_ms_p50"] = Percentile(stats.frameMilliseconds, 0.5);
  answer["cpu_ms_p99"] = Percentile(stats.frameMilliseconds, 0.99);
  answer["cpu_ms_max"] = Percentile(stats.frameMilliseconds, 1);
  answer["cpu_ms_max_where"] = stats.longest.where;
  answer["draw_calls_max"] = stats.mostDrawCalls;
  answer["shaded_max"] = stats.mostShaded;
  // With no frames since the last call the mean is 0, which avoids dividing by zero.
  const auto mean = [&](double sum) {
    return stats.frameMilliseconds.empty() ? 0 : sum / stats.frameMilliseconds.size();
  };
  answer["shaded_mean"] = mean(stats.shaded);
  answer["blocks_shaded_mean"] = mean(stats.blocksShaded);
  // The frames' costs are let go first, so as not to count in the heap.
  stats.frameMilliseconds = {};
  answer["errors"] = stats.errors;
  answer["missing"] = stats.missing;
  answer["nodes"] = Scene::Instance().NodeCount();
  answer["slow_frames"] = stats.slowFrames;
  answer["heap_mb"] = std::round(static_cast<double>(mallinfo2().uordblks) / (1 << 20) * 10) / 10;
  answer["resident_mb"] = ResidentMegabytes();
  answer["texture_mb"] = std::round(static_cast<double>(Texture::ResidentBytes()) / (1 << 20) * 10) / 10;
}

}  // namespace pellor
