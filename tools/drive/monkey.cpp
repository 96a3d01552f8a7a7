/*
 * Plays at random to see which forms turn up. Each round makes one weighted choice of input, lets
 * a few frames pass, notes the visible forms and launches the game again if it has quit. Inputs
 * are logged before they are made, so the log of a run that dies ends with the one that led there.
 */
#include "drive/monkey.h"

#include <array>

#include "drive/commands.h"
#include "drive/survey.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace pellor {
namespace {

/// What a name field may be given: nothing much, too much, markup, the scripts of the game's languages, and characters
/// that no font of the game has.
constexpr std::array<std::string_view, 7> kTexts = {
    "a", "Zoë 42", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "名前テスト", "Привет ไทย", "  \t<b>{0}</b>%s", "שלום 😀"};

// The braces fix that x is drawn before y, so a seed gives the same point whatever the compiler.
Vec2 Anywhere(Random& random) { return Vec2{random.Value(), random.Value()} * Vec2(Screen::PixelSize()); }

/// Blind taps would rarely get past a popup.
Vec2 OnSomeControl(Random& random) {
  std::vector<VisibleNode> nodes = VisibleNodes();
  // After the shuffle the first tappable node is a fair pick among them. With none on screen the
  // tap lands anywhere.
  random.Shuffle(nodes);
  for (const VisibleNode& node : nodes) {
    if (node.Tappable()) return node.pixels.Center();
  }
  return Anywhere(random);
}

void Tap(Driver& driver, Vec2 pixel) {
  Log::Debug("monkey: tap {} {}", std::lround(pixel.x), std::lround(pixel.y));
  driver.Tap(pixel);
}

void Act(Driver& driver, Random& random) {
  // The limits are cumulative: a roll of 65 fails the first test and passes the second, so it is a
  // blind tap. About 62 in 100 rolls aim at a control.
  const int roll = random.Range(0, 100);
  if (roll < 62) {
    Tap(driver, OnSomeControl(random));
  } else if (roll < 72) {
    Tap(driver, Anywhere(random));
  } else if (roll < 78) {
    const Vec2 from = Anywhere(random), to = Anywhere(random);
    Log::Debug("monkey: drag {} {} {} {}", std::lround(from.x), std::lround(from.y), std::lround(to.x),
               std::lround(to.y));
    driver.Drag(from, to);
  } else if (roll < 84) {
    Log::Debug("monkey: back");
    driver.Back();
  } else if (roll < 86) {
    Log::Debug("monkey: pause");
    // `Execute` catches what a command throws, and its answer is ignored here, so a failure does
    // not end the run.
    driver.Execute("pause");
    driver.Execute("resume");
  } else if (roll < 88) {
    const std::string_view text = random.Pick(kTexts);
    Log::Debug("monkey: type {}", text);
    Input::Instance().Type(std::string(text));
    driver.RunFrames();
  } else if (roll < 89) {
    const Key key = random.Pick(std::array{Key::Enter, Key::Backspace});
    Log::Debug("monkey: key {}", EnumName(key));
    Input::Instance().PressKey(key);
    driver.RunFrames();
  } else if (roll < 90) {
    const float notches = random.Range(-3.0f, 3.0f);
    Log::Debug("monkey: wheel {:.1f}", notches);
    Input::Instance().Wheel(notches);
    driver.RunFrames();
  } else {
    const float seconds = random.Range(0.0f, 1.5f);
    Log::Debug("monkey: wait {:.2f}", seconds);
    driver.Wait(seconds);
  }
  // A varying pause, at times of no frames, lets the next input also land in the middle of an
  // animation.
  driver.RunFrames(random.Range(0, 8));
}

}  // namespace

std::set<std::string> RunMonkey(Driver& driver, int inputs) {
  // A generator of its own, seeded by one draw from the shared one, so that what the game draws
  // meanwhile does not shift the monkey's numbers.
  Random random(Random::Shared().Next());
  std::set<std::string> visited;
  for (; inputs > 0; --inputs) {
    Act(driver, random);
    std::vector<std::string> forms = driver.Forms();
    Log::Debug("monkey: {}", fmt::join(forms, ", "));
    for (std::string& form : forms) visited.insert(std::move(form));
    // Comes after the forms are noted, as a restart would replace them.
    driver.Launch();
  }
  return visited;
}

// A fraction is cut off, so 2.9 makes two inputs; 0 or less makes none and answers an empty list.
DRIVE_COMMAND(monkey) { answer["visited"] = RunMonkey(driver, static_cast<int>(arguments.Number())); }

}  // namespace pellor
