#include <set>

#include "drive/survey.h"
#include "support/board_fixture.h"

namespace pellor {
namespace {

constexpr int kLastLevel = 25;
constexpr int kMostStepsBetweenLevels = 200;

/// A new player, who touches nothing but the screen and the back key.
class FirstLevels : public BoardTest {
 protected:
  FirstLevels() { driver.Set("ads.seconds", 1); }

  /// One step towards the next level: the first of these that can be tapped, whatever a guide allows, or the back key.
  void StepTowardsTheBoard() {
    std::vector<VisibleNode> tappable = VisibleNodes();
    std::erase_if(tappable, [](const VisibleNode& visible) { return !visible.Tappable(); });
    for (const char* id : {"Level_Btn", "Home_Btn", "HomeSmall_Btn", "Skip_Btn", "Collect_Btn", "Close_Btn"}) {
      const auto button =
          std::ranges::find(tappable, id, [](const VisibleNode& visible) { return visible.node->name; });
      if (button != tappable.end()) return driver.Tap(button->pixels.Center());
    }
    if (tappable.size() == 1) return driver.Tap(tappable.front().pixels.Center());
    if (!tappable.empty()) driver.Back();
  }

  void ReachTheBoard() {
    for (int step = 0; step < kMostStepsBetweenLevels; ++step) {
      if (OpenAttempt() && !OpenAttempt()->IsWon()) return;
      if (!OpenAttempt()) StepTowardsTheBoard();
      driver.Wait(0.3f);
    }
    FAIL() << "stuck at " << testing::PrintToString(driver.Forms());
  }
};

TEST_F(FirstLevels, AFreshProfilePlaysThroughEveryGuide) {
  std::set<int> guided;
  driver.Launch();
  for (int level = 1; level <= kLastLevel; ++level) {
    ASSERT_NO_FATAL_FAILURE(ReachTheBoard()) << "before level " << level;
    ASSERT_EQ(Player().NowLevel(), level);
    if (level == 1) driver.Until("GamePlayGuide", 2);
    if (level == kExtraSlot.unlockLevel) driver.Until("CommonGuideMenu", 1);
    const Ref<Attempt> attempt = OpenAttempt();
    ASSERT_TRUE(SolveLevel(driver)) << "level " << level;
    if (attempt->gate.guided) guided.insert(level);
  }
  EXPECT_THAT(guided, testing::ElementsAre(5, 6, 9, 13, 23));
  for (const PropInfo* prop : kButtonProps) EXPECT_EQ(Count(prop->item), 3) << "a guided use is free";
  EXPECT_EQ(EventCount("Level_Win"), kLastLevel);
}

}  // namespace
}  // namespace pellor
