#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

/// A tall phone, whose notch the settings describe in density-independent pixels: 40 of them are 120 here.
class SafeAreaScenario : public GameTest {
 protected:
  static constexpr float kNotchPixels = 120;

  SafeAreaScenario() : GameTest({.size = {1080, 2520}}) {}

  /// How far below the screen's top edge the control's top lies, in pixels.
  float TopOf(std::string_view id) {
    const Node* node = driver.FindVisible(id);
    if (!node) throw std::runtime_error(fmt::format("{} is not shown", id));
    return Screen::CanvasToPixel(node->CanvasRect().max).y;
  }
  float TopWhenShown(std::string_view form, std::string_view id) {
    Do(fmt::format("show {}", form));
    driver.Wait(1.5f);
    return TopOf(id);
  }
};

TEST_F(SafeAreaScenario, TopBarsAndHeadersComeDownOnlyUnderANotch) {
  struct Case {
    std::string_view form, control;
  };
  const Case cases[] = {
      {"MapTopPanelManager", "TopTrans/Setting_Btn"},
      {"PellorPanel", "Top/Setting_Btn"},
      {"ObjectivePanel", "Header/closeButton"},
      {"ShopMenuManager", "topPanel/closeButton"},
      {"NormalTurntable", "closeButton"},
      {"StoryPanel", "Skip_Btn"},
  };
  GoHome();
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.form);
    EXPECT_LT(TopWhenShown(shown.form, shown.control), kNotchPixels);
  }

  Do("set device.safe_area.top 40");
  Do("restart");
  GoHome();
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.form);
    EXPECT_GE(TopWhenShown(shown.form, shown.control), kNotchPixels);
  }
}

// So narrow and long a screen would stretch the canvas until the way home lay far out of reach.
TEST(ScreenShape, OneThatLeavesNoWayHomeIsRefusedForAPhonesOwn) {
  ExpectError("--size 10x5000 must be");
  const TemporaryDirectory profile;
  Driver driver({.dataDirectory = profile.Path(), .size = {10, 5000}});
  driver.Until("MapTopPanelManager");
  driver.RunUntil([&] { return driver.Started(); });
  driver.Wait(1);
  EXPECT_EQ(Screen::PixelSize(), glm::ivec2(1080, 1920));
  EXPECT_NE(driver.FindVisible("Level_Btn"), nullptr);
}

}  // namespace
}  // namespace pellor
