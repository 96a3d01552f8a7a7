/*
 * Follows the weekly leaderboard from joining through a climb to its end, and checks the rows that
 * display it. Scores come from match tiles reported to the task manager, and a climb is played
 * when the leaderboard is next opened, from the last score to the new one. Tests set the rank
 * directly to choose where a climb starts, then compare the screens with what LeaderBoard()
 * reports. A last test builds a row on its own, outside any list.
 */
#include "drive/survey.h"
#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "framework/ui/game_ui_component.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "league/leaderboard/screens/leader_board_main_menu.h"
#include "league/leaderboard/screens/leader_board_rank_panel_manager.h"
#include "map/home/map_top_panel_manager.h"
#include "player/data/player_data_component.h"
#include "support/game_fixture.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

using LeaderBoardTest = GameTest;

// Matches are first collected and then confirmed, as after a won level; both calls are needed, in
// this order.
void WinWithMatches(int matches) {
  GameManager::Task->AddTargetCollection(TaskTarget::MatchTiles, matches);
  GameManager::Task->ConfirmTargetCollection();
}

TEST_F(LeaderBoardTest, OnceStartedItIsClimbedTierByTierUntilTheWeekEnds) {
  GoHome();
  WinWithMatches(30);
  // The player hasn't joined yet, so these matches don't count.
  EXPECT_EQ(LeaderBoard().Score(), 0);

  Do("show LeaderBoardPopupMenu");
  Press("greenButton");
  Press("CloseButton");
  // Puts the player near enough to the top that the next 30 matches carry them into the next tier.
  LeaderBoard().SetRank(110);
  WinWithMatches(30);
  const int coins = GameManager::PlayerData->GetItemNum(TotalItemData::Coin);
  GameManager::UI->ShowUIForm("LeaderBoardMenuManager");
  driver.Until("LeaderBoardLevelUpMenu");
  driver.Wait(0.5f);
  driver.Tap(Vec2(540, 900));
  // Samples the screen early in the sequence, between the tap and the avatar's climb.
  driver.Wait(0.3f);
  // Before the avatar climbs, the new tier is already the one picked out, though its gift is not yet ticked.
  const std::vector<LeaderBoardLevelPanel*> rungs =
      GameManager::UI->GetUIForm<LeaderBoardMainMenu>()->GetNode()->GetComponentsInChildren<LeaderBoardLevelPanel>();
  // Tiers 0 and 1 are indexed below, so at least two rungs are needed.
  ASSERT_GT(rungs.size(), 1u);
  const auto background = [&](int tier) {
    return rungs[tier]->GetNode()->Find("BG")->GetComponent<Picture>()->sprite->name;
  };
  EXPECT_EQ(background(1), "BG2");
  EXPECT_EQ(background(0), "BG1");
  EXPECT_FALSE(rungs[1]->GetNode()->Find("Tick")->ActiveSelf());
  driver.Wait(0.7f);
  // Tries to close the screen during the climb; it has to stay open until the prize is shown.
  Press("CloseButton");
  EXPECT_TRUE(driver.IsVisible("LeaderBoardMainMenu"));
  driver.Until("DefaultRewardPanel");
  EXPECT_EQ(LeaderBoard().TaskState(), LeaderBoardState::Playing) << "a restart now would pay the prize again";
  driver.Wait(2);
  driver.Back();
  driver.Wait(5);
  EXPECT_EQ(GameManager::PlayerData->GetItemNum(TotalItemData::Coin), coins + 100);
  // The new tier is entered from rank 300, not with the rank that won the old one.
  EXPECT_EQ(LeaderBoard().CurrentRank(), 300);

  // Moves the game's clock past the end of the week, so the next opening finds the contest over.
  Do("clock 2026-03-13T00:00:00");
  GameManager::UI->ShowUIForm("LeaderBoardMenuManager");
  driver.Wait(4);
  Press("playButton");
  driver.Until("LeaderBoardPopupMenu");
  EXPECT_EQ(LeaderBoard().TaskState(), LeaderBoardState::End);
}

// The lifted row counts its medals up as it climbs, stands on an empty place all the way, so that no row shows through
// it, and is set down within a few seconds however long the list.
TEST_F(LeaderBoardTest, TheClimbCountsItsMedalsAndCoversNoRow) {
  GoHome();
  Do("show LeaderBoardMenuManager");
  const int before = LeaderBoard().LastScore(), after = LeaderBoard().Score();
  ASSERT_LT(before, after);
  const auto number = [this](std::string_view id) {
    return std::stoi(driver.FindVisible(id)->GetComponent<Text>()->GetText());
  };
  std::vector<int> ranks, scores;
  float seconds = 0;
  // The row may take up to a second to appear. After that the loop ends when the row is gone, or
  // at 15 seconds if it never is.
  for (; seconds < 15 && (seconds < 1 || driver.FindVisible("myRankPanel")); seconds += 0.05f) {
    driver.Wait(0.05f);
    const std::optional<VisibleNode> lifted = FindVisibleNode("myRankPanel");
    // Only a row enlarged by at least 5 percent counts as lifted, so the moments before it rises
    // and after it is set down are left out.
    if (!lifted || lifted->node->scale.y < 1.05f) continue;
    ranks.push_back(number("myRankPanel/rankText"));
    scores.push_back(number("myRankPanel/Card/scoreText"));
    const Rect panel = lifted->pixels;
    for (const VisibleNode& shown : VisibleNodes()) {
      if (!shown.node->Path().ends_with("content/PersonRankPanel") || shown.pixels.Empty()) continue;
      // Neighbouring rows may reach under the lifted one by a few pixels; 20 or more means that a
      // row is behind it.
      const float under = shown.pixels.Intersect(panel).Size().y;
      EXPECT_LT(under, 20) << "a row shows through the lifted one at rank " << ranks.back();
    }
  }
  EXPECT_LT(seconds, 8) << "the climb drags";
  ASSERT_FALSE(scores.empty());
  EXPECT_TRUE(std::ranges::is_sorted(scores));
  EXPECT_TRUE(std::ranges::is_sorted(ranks, std::greater()));
  // A value strictly between the two ends shows that the number was counted up and did not jump to
  // the total.
  EXPECT_TRUE(std::ranges::any_of(scores, [&](int score) { return score > before && score < after; }));
  EXPECT_EQ(scores.back(), after);
  EXPECT_EQ(ranks.back(), LeaderBoard().CurrentRank());
}

TEST_F(LeaderBoardTest, SimulatedScoresFallWithRankEvenWhenTheRankStood) {
  GoHome();
  LeaderBoard().StartTask();
  // From 150 there is room to climb; from 1 the rank can't improve, which is the case where it
  // stood.
  for (const int from : {150, 1}) {
    LeaderBoard().SetRank(from);
    WinWithMatches(30);
    const LeaderBoardRows& rows = LeaderBoard().RankDatas();
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LeaderBoardRankData::score));
    // Ranks count from 1 and rows from 0, so rank 1 is rows[0]. A rank outside the list makes at()
    // throw.
    EXPECT_EQ(rows.at(LeaderBoard().CurrentRank() - 1).score, LeaderBoard().Score());
    // Infinity would pass the ordering check at the top of the list, and the last row is where a
    // simulated score could cease to be a number.
    EXPECT_TRUE(std::isfinite(rows.back().score));
  }
}

TEST_F(LeaderBoardTest, ARowThatNoListUsesStillShowsItsRankNameAndAvatar) {
  GoHome();
  Node* row = nullptr;
  VantorUtility::InstantiateAsync(driver, "LeaderBoardRankPanel",
                                  GameManager::UI->GetUIForm<MapTopPanelManager>()->GetNode(),
                                  [&](Node* built) { row = built; });
  // The row is built asynchronously and stays null until the callback runs, so nothing may touch
  // it earlier.
  ASSERT_TRUE(driver.RunUntil([&] { return row != nullptr; }));
  auto& panel = *row->GetComponent<LeaderBoardRankPanelManager>();
  const auto shown = [&](std::string_view id) { return row->Find(id)->GetComponent<Text>()->GetText(); };
  const auto sprite = [&](Node* node) {
    const Sprite& shown = node->GetComponent<Picture>()->sprite;
    return shown ? shown->name : "none";
  };

  // Starts the row shrunk to nothing, so that InitPanel has to bring it to full size itself.
  row->scale = Vec2(0);
  panel.InitPanel({.rank = 7, .name = "Zoë", .headPortrait = 3, .isSelf = true});
  driver.Wait(0.5f);
  EXPECT_EQ(row->scale, Vec2(1));
  EXPECT_EQ(shown("rankText"), "7");
  EXPECT_EQ(sprite(row), "BG2");
  // The player's own row takes its own background and a different avatar picture from the rival's
  // below, which has a single number in its name.
  EXPECT_EQ(sprite(row->Find("head")), "HeadPortrait_3_3");
  EXPECT_TRUE(driver.FindVisible("nameText"));
  panel.UpdatePanel(6);
  EXPECT_EQ(shown("rankText"), "6");

  // Fills the same row again for someone else: none of the marks of the player's own row may
  // remain.
  panel.InitPanel({.rank = 120, .name = "Rival", .headPortrait = 5});
  driver.Wait(0.5f);
  EXPECT_EQ(shown("rankText"), "120");
  EXPECT_EQ(sprite(row), "BG1");
  EXPECT_EQ(sprite(row->Find("head")), "HeadPortrait_5");
  // No list owns this row, so the test has to release it.
  VantorUtility::UnloadInstance(row);
}

}  // namespace
}  // namespace pellor
