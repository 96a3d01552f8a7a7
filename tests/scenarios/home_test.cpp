/*
 * Checks the home screen and what is reached from it: the level button, entrances, chapter list,
 * profile, support mail, backgrounds and toasts. Tests set the state through preferences, player
 * data or events, then read the result from visible nodes and from the saved values. StartAt fixes
 * the level before going home, because the screen depends on it. Two tests stand apart:
 * BackgroundTable needs no game, and UnguidedPlayer starts with the first guide still to come.
 */
#include "drive/autoplayer.h"
#include "drive/board_player.h"
#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/objectives/objective_entrance.h"
#include "map/backgrounds/background_table.h"
#include "platform/device/device.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "support/game_fixture.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

class HomeTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void StartAt(int level) {
    // The doubled braces are how fmt writes single ones: level 5 gives {"Level": 5}.
    Do(fmt::format(R"(pref Player.LevelModelData {{"Level": {}}})", level));
    GoHome();
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    // The answer gets a name in the loop's head because the range only refers into it; a temporary
    // could be gone before the first node is read.
    for (Json answer = Do("nodes"); const Json& node : answer["nodes"]) texts.push_back(node["text"]);
    return texts;
  }
};

TEST_F(HomeTest, TheMainRoadLeadsFromHomeThroughAWinAndBackRicher) {
  GoHome();
  const int coins = GameManager::PlayerData->CoinNum(), stars = GameManager::PlayerData->StarNum();
  Press("Level_Btn");
  driver.Until("PellorPanel");
  ASSERT_TRUE(SolveLevel(driver));
  driver.Until("GameWellDonePanel");
  driver.Wait(3);
  Press("Home_Btn");
  GoHome();
  driver.Wait(5);
  EXPECT_THAT(Texts(), Contains("Level 2"));
  // Looks for the sum as the screen shows it, so the counter has to have caught up with the prize.
  EXPECT_THAT(Texts(), Contains(std::to_string(coins + 50)));
  EXPECT_EQ(GameManager::PlayerData->StarNum(), stars + 1);
}

TEST_F(HomeTest, TheIdleFingerWaitsWhileAPrizeCoversTheHomeScreen) {
  StartAt(1);
  RewardManager::Instance().AddNeedGetReward(TotalItemData::Coin, 100);
  RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::DefaultRewardPanel);
  // Longer than the 8 seconds that are enough once the prize is gone, so the missing finger is not
  // just a late one.
  driver.Wait(12);
  EXPECT_FALSE(driver.FindVisible("levelButton/SimpleGuideFinger"));
  Press("DefaultRewardPanel/blackBg");
  driver.Wait(8);
  EXPECT_TRUE(driver.FindVisible("levelButton/SimpleGuideFinger"));
}

TEST_F(HomeTest, EachEntranceAppearsAtItsLevel) {
  GoHome();
  for (const auto& [id, unlock] : {std::pair("ChangeBG_Btn", 5),
                                   {"DaliyWatchAds_Btn", 9},
                                   {"RemoveAds_btn", 11},
                                   {"DaliyGift_Btn", 18},
                                   {"turntableEntrance", 24},
                                   {"Objective_Btn", 24}}) {
    // Tries the level just below and the level itself: the entrance for 5 must be hidden at 4 and
    // shown at 5.
    for (const int level : {unlock - 1, unlock}) {
      GameManager::PlayerData->SetNowLevel(level);
      // Shown anew after each change of level, so that the entrances are judged by the new one.
      GameManager::UI->ShowUIForm("MapTopPanelManager");
      driver.Wait(1);
      EXPECT_EQ(driver.FindVisible(id) != nullptr, level == unlock) << id << " at level " << level;
    }
  }
}

TEST_F(HomeTest, TheChapterListOpensAtTheCurrentLevelAndAnyPassedOneStartsThat) {
  StartAt(46);
  Autoplayer(driver).ReturnHome();
  Press("Chapter_Btn");
  EXPECT_THAT(Texts(), Contains("Chapter 2"));
  driver.Drag({300, 900}, {600, 900});
  driver.Wait(1);
  EXPECT_THAT(Texts(), Contains("Chapter 1"));
  // Level 7 lies far behind the player, so the tap opens the panel for the current level, 46, and
  // not for 7.
  Press("7");
  driver.Until("PellorPanel");
  EXPECT_THAT(Texts(), Contains("Level 46"));
}

// The quit button clicks a moment after its release, so the game may close while the player is on the way home.
TEST_F(HomeTest, AGameThatClosesOnTheWayHomeIsOpenedAgain) {
  GoHome();
  driver.Back();
  driver.Wait(0.5f);
  driver.Tap("Quit_Btn");
  // Follows the tap without a wait, so the click that closes the game is still to come when the
  // way home begins.
  Do("home");
  EXPECT_FALSE(driver.IsVisible("TopSureQuitPanel"));
  EXPECT_TRUE(driver.IsVisible("MapTopPanelManager"));
}

TEST_F(HomeTest, TheProfileKeepsANameOfTwelveCharactersAndNeverAnEmptyOne) {
  GoHome();
  Press("Setting_Btn");
  const auto enter = [&](std::string_view name) {
    Press("ChangeName_Btn");
    // Twelve presses clear even the longest name allowed. With an empty argument nothing is typed,
    // and Enter confirms an empty field.
    for (int key = 0; key < 12; ++key) Do("key Backspace");
    if (!name.empty()) Do("type " + std::string(name));
    Do("key Enter");
  };
  enter("Élodie-Marguerite");
  enter("");
  // Cut to 12 characters, not bytes: the É takes two bytes in UTF-8, so the kept name is 13 bytes
  // long. The empty entry that followed changed nothing.
  EXPECT_EQ(GameManager::PlayerData->PlayerName(), "Élodie-Margu");
  EXPECT_THAT(Texts(), Contains("Élodie-Margu"));

  GameManager::PlayerData->SetHeadPortrait(1);
  Press("ChangeHeadPortrait_Btn");
  Press("avatars");
  EXPECT_EQ(GameManager::PlayerData->HeadPortrait(), 9);
  EXPECT_EQ(Do("pref Objective.AllTime_Change_Avatar")["value"], "2");
}

TEST_F(HomeTest, TheSupportMailIsEscapedAndNamesTheLanguage) {
  GoHome();
  std::string link;
  Device::Instance().onOpenUrl.Add(driver, [&](const std::string& url) { link = url; });
  Press("Setting_Btn");
  Press("Email_Btn");
  // The escapes stand for the exclamation mark (%21), the space (%20) and the line break (%0a);
  // left bare, a space or line break would not be valid in a link.
  EXPECT_THAT(link, StartsWith("mailto:support@pellor.example?subject=Pellor%21%20Support%20Request&body=%0a%0a"));
  EXPECT_THAT(link, EndsWith("Language%20info%3aEnglish%0a"));
}

TEST_F(HomeTest, ADissolveSavesItsBackgroundEvenIfALevelStartsMeanwhile) {
  GoHome();
  GameManager::Event->Fire(CommonEventType::UseBGSmall, 2);
  Press("Level_Btn");
  // Still the old background just after the level button, so the save comes later than the event.
  // It has to arrive although the player has moved on from the home screen.
  EXPECT_EQ(GameManager::PlayerData->BGImageIndex(), 1);
  driver.Wait(2);
  EXPECT_EQ(GameManager::PlayerData->BGImageIndex(), 2);
}

// The parameter is the screen's height in pixels, at a fixed width of 1080.
class Toast : public HomeTest, public testing::WithParamInterface<int> {
 protected:
  Toast() : HomeTest({.size = {1080, GetParam()}}) {}
};

TEST_P(Toast, RisesClearOfTheLevelButtonAndFadesWithItsBox) {
  StartAt(5);
  driver.Wait(1);
  // The toast is measured against the home screen's button, so no other form may be on top at the
  // start.
  ASSERT_EQ(Do("forms")["forms"].back(), "MapTopPanelManager");
  UIExtension::ShowWeakHint("Common.Ad is still loading");
  const Rect button = driver.FindVisible("Level_Btn")->CanvasRect();
  ASSERT_TRUE(driver.RunUntil([this] { return driver.FindVisible("WeakHintMenu/root"); }));
  bool clear = true, together = true, faded = false;
  for (int frame = 0; frame < 100; ++frame) {
    driver.RunFrames(1);
    const Node* box = driver.FindVisible("WeakHintMenu/root");
    // The box disappears when the toast is over, which ends the sampling before the 100 frames are
    // up.
    if (!box) break;
    const Rect both = box->CanvasRect().Intersect(button);
    // Gathered over the frames, so a single one with the box over the button is enough to fail.
    clear &= both.Size().x <= 0 || both.Size().y <= 0;
    // The line's own alpha stays whole: it fades only as its box does.
    together &= box->Find("weakHintText")->alpha == 1;
    faded |= box->alpha < 0.9f;
  }
  EXPECT_TRUE(clear);
  EXPECT_TRUE(together);
  EXPECT_TRUE(faded);
}

INSTANTIATE_TEST_SUITE_P(TallAndUsual, Toast, testing::Values(1920, 2520));

TEST(BackgroundTable, OnlyFreeRowsWithOneBeforeThemAreGoals) {
  const DTBGID table{
      {{.ID = 3, .BGUnlockLevel = 10}, {.ID = 4, .BGUnlockLevel = 15, .BGPrice = 5}, {.ID = 7, .BGUnlockLevel = 20}}};
  // A goal of 0 means none. At level 9 the next row is ID 3, but no row comes before it. From 10
  // to 19 the goal is 7, because ID 4 has a price and is passed over. At 20 no later row is left.
  for (const auto& [level, goal] : {std::pair(9, 0), {10, 7}, {19, 7}, {20, 0}}) {
    EXPECT_EQ(table.GetLevelBGData(level).value_or(DTBGID::NextFree{}).unlockBGID, goal) << level;
  }
}

}  // namespace
}  // namespace pellor

namespace pellor {
namespace {

class UnguidedPlayer : public GameTest {
 protected:
  UnguidedPlayer() : GameTest({}, FirstGuide::Shown) {}
};

// A player who never took the decorating guide is shown the objectives' guide while the home screen's buttons grow in.
// There is one guide overlay, and a second request would take it from the first.
TEST_F(UnguidedPlayer, TheDecoratingGuideWaitsForAnotherGuide) {
  Do(R"(pref Player.LevelModelData {"Level": 40})");
  // Stops as soon as the game has started, without GoHome, so the objectives' guide is asked for
  // while the home screen is still coming in.
  driver.RunUntil([this] { return driver.Started(); });
  ObjectiveEntrance::Instance->ShowGuide();
  driver.Wait(1);
  // The league's welcome comes over both.
  if (driver.IsVisible("PersonRankWelcomeMenu")) Press("closeButton");
  // The press gets through only if the overlay still belongs to the objectives' guide and leaves
  // this button open.
  Press("Objective_Btn");
  driver.Until("ObjectivePanel", 1);
}

}  // namespace
}  // namespace pellor
