/*
 * Drives the beanstalk event from its announcement through wins, chests and falls to the change of
 * activity, mostly by text commands to the running game. The fixture's helpers build on one
 * another: LaunchAtLevel prepares the player and restarts, Join adds the intro, and
 * RelaunchWithStreak writes a streak and restarts so that the menu plays the climb. Tests then
 * read the manager's streak, phase and claimed chest beside the player's coins. Restarts are used
 * both to trigger the climb and to cut it short, so the stored state has to hold at each point
 * where a test restarts.
 */
#include "engine/scene/screen.h"
#include "engine/ui/picture.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "player/data/player_data_component.h"
#include "player/records/ads_model.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

constexpr char kMenu[] = "ClimbBeanstalkMenu";
constexpr char kChestPanel[] = "ClimbBeanstalkChestRewardPanel";

class ClimbScenario : public GameTest {
 protected:
  /// Offline and without ads, so that neither the league nor a break gets in the way.
  void LaunchAtLevel(int level) {
    // The level and the removed ads are set before the restart, so that the new launch already
    // finds them.
    Do("set network false");
    GoHome();
    AdsModel::Instance().SetRemoveAds(true);
    GameManager::PlayerData->SetNowLevel(level);
    Do("restart");
  }
  /// Joins the event and watches the intro, which leaves the screen open.
  void Join() {
    // At level 55 the launch leads into the event's menu. At 30, as another test shows, the event
    // is announced but not open.
    LaunchAtLevel(55);
    driver.Until(kMenu);
    driver.Wait(4.5f);
  }
  void RelaunchWithStreak(int streak) {
    Climb().SetCurrentWinStreak(streak);
    Do("restart");
    driver.Until(kMenu);
  }
  void CollectChest() {
    driver.Until(kChestPanel);
    // The panel gets two seconds before the tap. The helper then waits until the form has closed,
    // so that the next chest is not mistaken for this one.
    driver.Wait(2);
    Do("tap 540 900");
    driver.RunUntil([this] { return !Shows(kChestPanel); });
  }
  void WinAndGoHome() {
    driver.Until("PellorPanel");
    ASSERT_TRUE(Do("solve")["won"]);
    driver.Until("GameWellDonePanel");
    Do("back");
  }
  bool Shows(std::string_view form) {
    const Json forms = Do("forms")["forms"];
    return std::ranges::count(forms, Json(form)) > 0;
  }
  static int Coins() { return GameManager::PlayerData->GetItemNum(TotalItemData::Coin); }
};

TEST_F(ClimbScenario, KeepsItsCloseButtonBelowANotch) {
  constexpr float kNotch = 130;
  GoHome();
  Screen::SetSafeInsets({.top = kNotch});
  Do("show ClimbBeanstalkMenu");
  driver.Wait(1);
  // The insets are static and would outlast this test. They are reset before the first assertion,
  // since a failing ASSERT returns at once.
  Screen::SetSafeInsets({});

  const Json nodes = Do("nodes")["nodes"];
  const auto close = std::ranges::find_if(
      nodes, [](const Json& node) { return node["path"].get<std::string>().ends_with("safeArea/closeBtn"); });
  ASSERT_NE(close, nodes.end());
  EXPECT_GE((*close)["rect"][1].get<float>(), kNotch);
}

TEST_F(ClimbScenario, NoLeafPeeksAsASliverFromUnderTheClouds) {
  Join();
  const Node* bank = driver.FindVisible("cloudBank");
  ASSERT_TRUE(bank);
  const float edge = bank->CanvasRect().min.y;
  int tucked = 0, shown = 0;
  for (const Picture* picture : Node::Root()->GetComponentsInChildren<Picture>()) {
    const Node* leaf = picture->GetNode()->Parent();
    // The picture gives the shape, but the name and the alpha to check belong to its parent, the
    // leaf.
    if (leaf->name != "leaf") continue;
    const Rect box = picture->GetNode()->CanvasRect();
    // A box wholly on one side of the edge is not cut. It counts as shown if it lies below the
    // clouds at full alpha.
    if (box.max.y <= edge || box.min.y >= edge) {
      shown += box.max.y <= edge && leaf->alpha == 1;
      continue;
    }
    // A cut leaf stays only if at least half its height hangs below the edge. For a box 100 high,
    // 60 below gives alpha 1, and 40 below gives 0.
    EXPECT_EQ(leaf->alpha, edge - box.min.y >= box.Size().y / 2 ? 1 : 0) << "a leaf cut by the clouds' edge";
    tucked += leaf->alpha == 0;
  }
  EXPECT_GE(tucked, 1) << "the top leaf in sight, of which only a sliver would show";
  EXPECT_GE(shown, 2);
}

TEST_F(ClimbScenario, IsAnnouncedBeforeItOpens) {
  LaunchAtLevel(30);
  GoHome();
  Press("climbBeanstalkEntrance/button");
  EXPECT_TRUE(Shows("ClimbBeanstalkWelcomeMenu"));
  EXPECT_TRUE(Shows("MapTopPanelManager"));
  EXPECT_FALSE(Climb().ActivityIsOpen());
}

TEST_F(ClimbScenario, WinsClimbToAChestAndGivingUpFalls) {
  Join();
  // One win short of the first chest, which stands at a streak of 2.
  Climb().SetCurrentWinStreak(1);
  Press("playButton");
  WinAndGoHome();
  CollectChest();
  EXPECT_EQ(Climb().HighestClaimRewardNum(), 2);
  EXPECT_FALSE(Climb().NeedFlyReward());

  Do("restart");
  GoHome();
  Press("climbBeanstalkEntrance/button");
  Press("playButton");
  driver.Until("PellorPanel");
  driver.Wait(3);
  Do("back");
  driver.Wait(0.5f);
  Press("Quit_Btn");
  Press("ClimbBeanstalkQuitConfirmMenu/cachedTransform/quitBtn");
  // Confirming the warning costs nothing yet: the streak is still 2 until Exit_Btn gives the level
  // up.
  EXPECT_EQ(Climb().CurrentWinStreak(), 2);
  Press("Exit_Btn");
  driver.Until(kMenu);
  driver.Wait(2);
  Press("closeBtn");
  EXPECT_FALSE(Shows(kMenu));
  EXPECT_EQ(Climb().CurrentWinStreak(), 0);
  EXPECT_EQ(Climb().LastWinStreakNum(), 0);
}

TEST_F(ClimbScenario, DecliningToContinueWarnsOfTheStreakFirst) {
  Join();
  Climb().SetCurrentWinStreak(1);
  Press("playButton");
  driver.Until("PellorPanel");
  Do("show ShopBuyItemPanel");
  driver.Wait(0.5f);
  Press("Close_Btn");
  // The first press brings the warning about the streak, and only the second goes on to the quit
  // panel.
  EXPECT_FALSE(Shows("GameQuitPanel"));
  Press("Close_Btn");
  EXPECT_TRUE(Shows("GameQuitPanel"));
}

TEST_F(ClimbScenario, EveryChestReachedIsPaidInOrderAndTheTopOneStartsTheNextPhase) {
  Join();
  const int before = Coins();
  RelaunchWithStreak(9);
  for (const int chest : {2, 4, 7}) {
    driver.Until(kChestPanel);
    // The claim is already recorded while the panel is still showing, before its chest is
    // collected.
    EXPECT_EQ(Climb().HighestClaimRewardNum(), chest);
    CollectChest();
  }
  driver.Wait(8);
  // The 150 coins are the sum over the whole climb, including what the top chest at a streak of 9
  // pays.
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_EQ(Climb().CurrentPhaseID(), 2);
  EXPECT_TRUE(Shows(kMenu));
}

TEST_F(ClimbScenario, BackOrAKillNeitherLosesNorDoublesAChest) {
  Join();
  // Each moment interrupts the climb at a different point after the menu has opened.
  for (const float moment : {0.1f, 1.3f, 1.75f, 2.5f}) {
    const int before = Coins();
    // Puts the activity back to phase 1, so that each round can earn its chest again.
    ClimbBeanstalkModel::Instance().Init(Climb().CurrentActivityID(), 1);
    RelaunchWithStreak(2);
    driver.Wait(moment);
    Do("back");
    Do("restart");
    driver.RunUntil([this] { return driver.Started(); });
    driver.Wait(4);
    // The chest may have been paid before the restart or be offered again after it. Either way the
    // round must end exactly 50 coins up.
    if (Shows(kChestPanel)) CollectChest();
    driver.Wait(3);
    EXPECT_EQ(Coins(), before + 50) << moment;
  }
}

TEST_F(ClimbScenario, AnExpiredActivityPaysItsChestAndGivesWayToTheNext) {
  Join();
  const int first = Climb().CurrentActivityID();
  Do("clock 2036-12-31T12:00:00");
  RelaunchWithStreak(2);
  CollectChest();
  driver.Wait(3);
  EXPECT_TRUE(Climb().EverFinishedTargetActivityID(first));
  // Activity ids read as year and month, so December 2036 gives 203612.
  EXPECT_EQ(Climb().CurrentActivityID(), 203612);
  EXPECT_EQ(Climb().CurrentWinStreak(), 0);
}

TEST_F(ClimbScenario, AnActivityAheadOfTheClockGivesWayAndWinsCountOnlyInsideItsDates) {
  Do("clock 2026-06-15T12:00:00");
  Join();
  ASSERT_EQ(Climb().CurrentActivityID(), 202606);
  // The clock goes back from June to March, so the June activity has not begun. It is closed as
  // finished and March's takes its place.
  Do("clock 2026-03-05T12:00:00");
  Do("restart");
  driver.Wait(3);
  EXPECT_TRUE(Climb().EverFinishedTargetActivityID(202606));
  EXPECT_EQ(Climb().CurrentActivityID(), 202603);

  // Half a minute after March has ended, with no restart in between, a win must not count for the
  // activity that was running.
  Do("clock 2026-04-01T00:00:30");
  GameManager::Task->AddTargetCollection(TaskTarget::LevelPass, 1);
  GameManager::Task->ConfirmTargetCollection();
  EXPECT_EQ(Climb().CurrentWinStreak(), 0) << "a win after the activity's end climbed";
}

}  // namespace
}  // namespace pellor
