/*
 * Checks how background rows are read: a repeated ID refuses the table, while a bad sale time
 * costs just that time.
 */
#include "map/backgrounds/background_table.h"

#include "support/framework_fixture.h"

namespace pellor {
namespace {

using BackgroundRows = FrameworkTest;

TEST_F(BackgroundRows, MayNotShareAnId) {
  DTBGID backgrounds;
  backgrounds.ReadFields(Json::parse(R"({"BGItemDatas": [{"ID": 1, "Theme": 1}, {"ID": 2, "Theme": 1}]})"));
  // Two rows share theme 1, which is listed once.
  EXPECT_EQ(backgrounds.Themes(), std::vector{1});
  EXPECT_THROW(DTBGID().ReadFields(Json::parse(R"({"BGItemDatas": [{"ID": 3}, {"ID": 4}, {"ID": 3}]})")),
               std::invalid_argument);
}

TEST_F(BackgroundRows, ASaleTimeThatIsNoTimeCountsAsNone) {
  // February 2024 has 29 days, so the text has the right form but names no day.
  const BGItemData due{.ID = 5, .StartSellTime = "2024/02/30 10:00:00"};
  ExpectError("which is no time");
  EXPECT_EQ(due.StartSellTimeDT(), DateTime());
}

}  // namespace
}  // namespace pellor
