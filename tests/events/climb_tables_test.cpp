/*
 * Checks how the climb tables turn rows into a ladder of nodes, first on small tables made here
 * and then on the game's own data. A ladder is chosen with FilterTaskDatas and read with
 * GetRecentClimbBeanstalkTaskDatas, so the filter has to come first. The last test walks the
 * schedule and every phase in it, to catch mistakes in the data itself.
 */
#include <gmock/gmock.h>

#include "events/climb/climb_beanstalk_tables.h"
#include "framework/data/data_table_component.h"
#include "support/framework_fixture.h"

namespace pellor {
namespace {

using ClimbTables = FrameworkTest;
using testing::ElementsAre;

std::vector<int> ChestsOf(std::vector<int> listed) {
  DTClimbBeanstalkTaskData table;
  for (const int number : listed) {
    auto& row = table.ClimbBeanstalkTaskDatas.emplace_back(7, number);
    // Every listed row gets a chest, so a 0 in the result is a filler.
    row.PhaseID = row.ChestType = 1;
  }
  table.FilterTaskDatas(7, 1);
  std::vector<int> chests;
  for (const auto& node : table.GetRecentClimbBeanstalkTaskDatas()) chests.push_back(node.HasChest());
  return chests;
}

TEST_F(ClimbTables, GapsAndRowsOutOfOrderBecomeFillers) {
  EXPECT_THAT(ChestsOf({2, 5}), ElementsAre(0, 1, 0, 0, 1));
  // With 2 listed after 3, neither it nor the 5 behind it yields a chest.
  EXPECT_THAT(ChestsOf({3, 2, 5}), ElementsAre(0, 0, 1, 0, 0));
}

TEST_F(ClimbTables, BadRewardsAndDatesAreSkipped) {
  ExpectError("has unreadable dates");
  ExpectError("DTTotalItemType has no item 99999");
  ExpectError("have too few counts");
  ClimbBeanstalkTaskDatas node;
  node.ReadFields({{"Reward", "1,x,99999,7,2"}, {"RewardNum", "10,20,30"}});
  EXPECT_THAT(node.RewardTypeList(), ElementsAre(TotalItemData::Coin, TotalItemData::Star));
  // The unreadable x uses up no count: 1 takes 10, the unknown 99999 takes 20 and is dropped, 7
  // takes 30, and 2 is left without one.
  EXPECT_THAT(node.RewardNumList(), ElementsAre(10, 30));

  DTClimbBeanstalkScheduleData schedule;
  schedule.ReadFields(Json::parse(R"({"ClimbBeanstalkScheduleDatas": [
      {"ActivityID": 1, "StartTime": "soon", "EndTime": "9000/01/01 00:00:00"},
      {"ActivityID": 2, "StartTime": "2000/01/01 00:00:00", "EndTime": "9000/01/01 00:00:00"}]})"));
  EXPECT_EQ(schedule.GetNowActiveActivityID(), 2);
}

TEST_F(ClimbTables, TheScheduleIsUnbrokenAndEveryPhaseEndsInAChest) {
  auto& nodes = *GameManager::DataTable->GetDataTable<DTClimbBeanstalkTaskData>();
  DateTime next(2025, 1, 1);
  for (const auto& activity :
       GameManager::DataTable->GetDataTable<DTClimbBeanstalkScheduleData>()->ClimbBeanstalkScheduleDatas) {
    EXPECT_EQ(activity.StartTimeDT(), next);
    next = activity.EndTimeDT().AddSeconds(1);
    // Without this, an activity with no phases would pass, as the loop below would not run.
    EXPECT_TRUE(nodes.CheckTargetActivityIDAndPhaseIDExist(activity.ActivityID, 1));
    for (int phase = 1; nodes.CheckTargetActivityIDAndPhaseIDExist(activity.ActivityID, phase); ++phase) {
      nodes.FilterTaskDatas(activity.ActivityID, phase);
      const Ladder& ladder = nodes.GetRecentClimbBeanstalkTaskDatas();
      EXPECT_TRUE(ladder.back().HasChest());
      for (const auto& node : ladder) EXPECT_NE(node.HasChest(), node.RewardTypeList().empty());
    }
  }
  // An empty schedule fails here, because next would still be in 2025.
  EXPECT_GE(next, DateTime(2037, 1, 1));
}

}  // namespace
}  // namespace pellor
