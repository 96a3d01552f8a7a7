/*
 * Plays levels 1 to 25 in order on a fresh profile and checks which of them were guided, that
 * guided help is not counted as a prop used or bought, and that the player ends at level 26.
 */
#include "drive/autoplayer.h"
#include "support/board_fixture.h"

namespace pellor {
namespace {

constexpr int kLastLevel = 25;

using FirstLevels = BoardTest;

TEST_F(FirstLevels, AFreshProfilePlaysThroughEveryGuide) {
  Autoplayer player(driver);
  std::vector<int> guided;
  for (int level = 1; level <= kLastLevel; ++level) {
    player.ReturnHome();
    driver.Tap("Level_Btn");
    driver.Until("PellorPanel");
    if (level == 1) driver.Until("GamePlayGuide", 2);
    if (level == kExtraSlot.unlockLevel) driver.Until("CommonGuideMenu", 1);
    ASSERT_TRUE(SolveLevel(driver)) << "level " << level;
    // Noted before the wait for the result panel, while the solved attempt can still be asked.
    if (OpenAttempt()->gate.guided) guided.push_back(level);
    driver.Until("GameWellDonePanel");
  }
  EXPECT_THAT(guided, testing::ElementsAre(5, 6, 9, 13, 23));
  EXPECT_EQ(EventCount("Level_Prop_Use") + EventCount("Level_Prop_Purchase"), 0) << "a guided use is free";
  EXPECT_EQ(Player().NowLevel(), kLastLevel + 1);
}

}  // namespace
}  // namespace pellor
