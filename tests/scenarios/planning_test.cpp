#include <SDL.h>

#include "support/game_fixture.h"

namespace pellor {
namespace {

/// Whoever draws a frame tells the list of its renderer before the frame is made, so that its steps are planned once:
/// the driver's window that shows every frame, or else its own renderer that counts them, and the window of a shot.
class Planning : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  Planning() : GameTest(Options()) {}

  static DriverOptions Options() {
    // The window that shows each frame opens on no display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return {.size = {360, 640}, .show = GetParam()};
  }
};

TEST_P(Planning, EachFrameShownOrShotIsPlannedOnce) {
  const DrawList* drawn = nullptr;
  driver.onDrawn = [&](const DrawList& list, const RenderCounts&) { drawn = &list; };
  GoHome();
  ASSERT_NE(drawn, nullptr);
  const uint64_t before = drawn->Planned().Plans();
  driver.RunFrames(20);
  EXPECT_EQ(drawn->Planned().Plans(), before + 20);
  for (int shot = 1; shot <= 2; ++shot) {
    driver.Shot(profile.Path() / "home.png");
    EXPECT_EQ(drawn->Planned().Plans(), before + 20 + shot * 11 - 10) << "shot " << shot;
    driver.RunFrames(10);
    EXPECT_EQ(drawn->Planned().Plans(), before + 20 + shot * 11) << "after shot " << shot;
  }
}

INSTANTIATE_TEST_SUITE_P(ShownOrNot, Planning, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& shown) { return shown.param ? "Shown" : "Counted"; });

}  // namespace
}  // namespace pellor
