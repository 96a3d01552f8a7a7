/*
 * Checks which decorations are offered and which chapter is shown, through the model's single
 * instance. Items come from rows the tests put in the data table, and a restart shows what was
 * saved.
 */
#include "map/decoration/decoration_model.h"

#include "framework/data/data_table_component.h"
#include "framework/events/event_component.h"
#include "support/player_fixture.h"

namespace pellor {
namespace {

class DecorationModelTest : public PlayerTest {
 protected:
  static DecorationModel& Model() { return DecorationModel::Instance(); }
  static void UseItems(std::vector<DecorateItem> items) {
    GameManager::DataTable->GetDataTable<DTDecorateItem>()->decorateItem = std::move(items);
  }
  static DecorateItem Item(int id, int cost, std::vector<int> required = {}) {
    DecorateItem item;
    item.ID = id;
    item.Belong = 1;
    item.Cost = cost;
    item.Require = std::move(required);
    return item;
  }
};

TEST_F(DecorationModelTest, OffersItemsByTheirRequirementsAndCountsTheCheapestFirst) {
  UseItems({Item(1, 5), Item(2, 3), Item(3, 8), Item(4, 1, {1}), Item(5, 1, {99})});
  // Adding the difference leaves exactly 10 stars, whatever the player began with.
  Player().AddItemNum(TotalItemData::Star, 10 - Player().StarNum());
  const auto offered = [](int id) {
    return Model().GetTargetDecorationItemIsUnlocked(*Model().GetTargetDecorationItem(id));
  };
  // Items 1, 2 and 3 are open, at 5, 3 and 8 stars. Cheapest first, 3 + 5 fits in 10 and the next
  // 8 does not, so two count.
  EXPECT_EQ(Model().GetOperatingAreaCanDecorateObjectNum(), 2);
  EXPECT_FALSE(offered(4));

  Model().SetDecorationType(1, 0, 1);
  EXPECT_FALSE(offered(1));
  EXPECT_TRUE(offered(4));
  // No item 99 exists, so item 5 stays closed and keeps area 1 incomplete. Area 2 has no items and
  // counts as complete.
  EXPECT_FALSE(offered(5));
  EXPECT_EQ(Model().GetTargetDecorationType(1, 5), -1);
  EXPECT_FALSE(Model().CheckTargetAreaIsComplete(1));
  EXPECT_TRUE(Model().CheckTargetAreaIsComplete(2));
}

TEST_F(DecorationModelTest, ViewingOverridesTheChosenChapterAndIsNeverSaved) {
  std::vector<int> announced;
  // Declared after the vector, the scope is destroyed before it.
  const Scope listening;
  GameManager::Event->Subscribe<ChangeDecorationAreaEventArgs>(
      listening, [&](const auto& args) { announced.push_back(args.NewAreaID); });
  Model().SetDecorationAreaID(4);
  Model().SetDecorationOperatingAreaID(5);
  // The chosen 5 is held back to the reached chapter 4. It is kept all the same, and returns below
  // once the reached chapter is 12.
  EXPECT_EQ(Model().GetDecorationOperatingAreaID(), 4);
  Model().SetTempDecoratingOperatingAreaID(2);
  EXPECT_EQ(Model().GetNowAreaResourceName(), "DecorationArea_2");
  Model().ClearTempDecoratingOperatingAreaID();
  RunFrames(2);
  EXPECT_EQ(announced, (std::vector{5, 2, 4}));

  Model().SetTempDecoratingOperatingAreaID(2);
  Model().SetDecorationAreaID(13);
  Restart();
  EXPECT_EQ(Model().DecorationAreaID(), 12);
  EXPECT_EQ(Model().GetDecorationOperatingAreaID(), 5);
}

}  // namespace
}  // namespace pellor
