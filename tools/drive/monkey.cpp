#include "drive/monkey.h"

#include "drive/commands.h"
#include "drive/survey.h"
#include "engine/core/random.h"
#include "engine/scene/screen.h"

namespace pellor {
namespace {

Vec2 Anywhere(Random& random) { return Vec2{random.Value(), random.Value()} * Vec2(Screen::PixelSize()); }

/// Blind taps would rarely get past a popup.
Vec2 OnSomeControl(Random& random) {
  std::vector<VisibleNode> nodes = VisibleNodes();
  random.Shuffle(nodes);
  for (const VisibleNode& node : nodes) {
    if (node.Tappable()) return node.pixels.Center();
  }
  return Anywhere(random);
}

void Act(Driver& driver, Random& random) {
  const int roll = random.Range(0, 100);
  if (roll < 62) {
    driver.Tap(OnSomeControl(random));
  } else if (roll < 72) {
    driver.Tap(Anywhere(random));
  } else if (roll < 78) {
    const Vec2 from = Anywhere(random);
    driver.Drag(from, Anywhere(random));
  } else if (roll < 84) {
    driver.Back();
  } else if (roll < 86) {
    driver.Execute("pause");
    driver.Execute("resume");
  } else {
    driver.Wait(random.Range(0.0f, 1.5f));
  }
  driver.RunFrames(random.Range(0, 8));
}

}  // namespace

std::set<std::string> RunMonkey(Driver& driver, int inputs) {
  Random random(Random::Shared().Next());
  std::set<std::string> visited;
  for (; inputs > 0; --inputs) {
    Act(driver, random);
    for (std::string& form : driver.Forms()) visited.insert(std::move(form));
    driver.Launch();
  }
  return visited;
}

DRIVE_COMMAND(monkey) { answer["visited"] = RunMonkey(driver, static_cast<int>(arguments.Number())); }

}  // namespace pellor
