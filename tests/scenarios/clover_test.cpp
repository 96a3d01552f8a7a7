/*
 * Checks when a clover term ends, how the map's task bar pays for collected clovers, and how an
 * expired term is replaced. The bar's tests set the total by hand and run the bar's step through
 * the process queue, which must be empty again before the next total is set.
 */
#include "events/clover/collect_clover_task_manager.h"
#include "events/clover/map_task_bar_manager.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

class CloverScenario : public GameTest {
 protected:
  /// Runs the bar's map step to its end, collecting whatever it offers.
  void PlayStep() {
    GameManager::Process->Register(GameManager::Process, ProcessType::RefreshTaskBar, 0,
                                   [] { GameManager::UI->GetUIForm<MapTaskBarManager>()->ShowTaskTargetGetAnim(); });
    GameManager::Process->ExecuteProcess();
    // Gives the step up to 60 seconds and presses Back whenever the last form in the list is a
    // reward panel, which would otherwise hold the queue up.
    for (int second = 0; second < 60 && GameManager::Process->Count() > 0; ++second) {
      driver.Wait(1);
      if (Do("forms")["forms"].back().get<std::string>().ends_with("RewardPanel")) Do("back");
    }
    EXPECT_EQ(GameManager::Process->Count(), 0);
  }
};

TEST(CloverTerm, EndsOnMondayOrFridayAtThree) {
  // 2 March 2026 is a Monday. At exactly three that day the term ending then is still the current
  // one, while at exactly three on Friday the answer is already the next Monday.
  const DateTime monday(2026, 3, 2, 15), friday = monday.AddDays(4), nextMonday = monday.AddDays(7);
  const std::pair<DateTime, DateTime> cases[] = {{monday, monday},
                                                 {monday.AddSeconds(1), friday},
                                                 {friday.AddSeconds(-1), friday},
                                                 {friday, nextMonday},
                                                 {friday.AddDays(2), nextMonday}};
  for (const auto& [now, end] : cases) EXPECT_EQ(CollectCloverTaskManager::EndOfTerm(now), end) << now.ToString();
}

TEST_F(CloverScenario, TheBarUnlocksAndPaysEachTaskOnce) {
  Do("show MapTaskBarManager");
  GameManager::PlayerData->SetNowLevel(CollectCloverTaskManager::OpenLevel());
  PlayStep();
  EXPECT_TRUE(Clover().UnlockMapTaskBar());

  const int coins = GameManager::PlayerData->GetItemNum(TotalItemData::Coin);
  // No task, a prop, coins, a chest, and two tasks at once.
  for (const auto& [total, index] : {std::pair{25, 2}, {35, 3}, {60, 4}, {101, 5}, {245, 7}}) {
    // Totals are absolute, not added up: going from 101 to 245 completes two tasks in one step and
    // moves the index from 5 to 7.
    Clover().SetTotalCollectNum(total);
    PlayStep();
    EXPECT_EQ(Clover().CurrentIndex(), index);
  }
  EXPECT_EQ(GameManager::PlayerData->GetItemNum(TotalItemData::Coin), coins + 160);

  Clover().SetTotalCollectNum(5000);
  PlayStep();
  EXPECT_TRUE(Clover().CheckAllTaskComplete());
}

TEST_F(CloverScenario, TheInformationPopupStartsANewTerm) {
  Do("show MapTaskMenu");
  driver.Wait(0.5f);
  // An end date of yesterday makes the term count as over when the button is pressed.
  CollectCloverModel::Instance().SetEndDate(DateTime::Now().AddDays(-1));
  Press("tipButton");
  EXPECT_FALSE(Clover().IsTermOver());
  EXPECT_EQ(Clover().CurrentIndex(), 1);
  EXPECT_EQ(Clover().TotalCollectNum(), 0);
}

}  // namespace
}  // namespace pellor
