/*
 * Draws from the wheel and the daily gifts many times and compares how often each prize comes up
 * with its weight. The generator has a fixed seed, so a run can be repeated. Other tests pin the
 * guaranteed prize's schedule, the null result for faulty tables and both ends of the gift roll.
 */
#include <map>

#include "events/daily/gift_draw.h"
#include "events/wheel/wheel_rules.h"
#include "framework/data/data_table_component.h"
#include "support/framework_fixture.h"

namespace pellor {
namespace {

constexpr int kDraws = 100'000;
// Over three standard deviations: for a share of 0.5 over 100,000 draws, one is about 0.0016.
constexpr double kTolerance = 0.005;

class OddsTest : public FrameworkTest {
 protected:
  const DTNormalTurntable& wheel = *GameManager::DataTable->GetDataTable<DTNormalTurntable>();
  Random random{7};
};

TEST_F(OddsTest, TheWheelsSegmentsComeUpByTheirWeights) {
  ASSERT_EQ(wheel.turntableRewardData.size(), kWheelSegments);
  std::map<int, double> share;
  for (int draw = 0; draw < kDraws; ++draw) {
    // Made anew for each draw, so that no progress towards the guaranteed prize builds up and
    // skews the shares.
    WheelGuarantee farOff{6, 0};
    share[GetRandomTurntableReward(wheel, farOff, random)->Index] += 1.0 / kDraws;
  }
  for (const TurntableReward& row : wheel.turntableRewardData)
    EXPECT_NEAR(share[row.Index], row.Probability / 100, kTolerance);
}

TEST_F(OddsTest, TheGuaranteedPrizeComesOnItsSchedule) {
  DTNormalTurntable table = wheel;
  // With no weight of its own, the first prize can come only from the guarantee, which carries
  // over from spin to spin.
  table.turntableRewardData.front().Probability = 0;
  WheelGuarantee guarantee;
  std::vector<int> jackpots;
  for (int spin = 1; spin <= 80; ++spin) {
    if (GetRandomTurntableReward(table, guarantee, random)->Index == 1) jackpots.push_back(spin);
  }
  EXPECT_THAT(jackpots, testing::ElementsAre(1, 6, 16, 17, 18, 48, 78));
}

TEST_F(OddsTest, AFaultyWheelTableDrawsNothing) {
  ExpectError("DTTotalItemType has no item 77");
  ExpectError("fewer counts than prizes");
  for (const DTNormalTurntable& table :
       {DTNormalTurntable{}, {{{9, "1", "5", 1}}}, {{{1, "1", "", 1}}}, {{{1, "77", "5", 1}}}}) {
    WheelGuarantee guarantee;
    EXPECT_EQ(GetRandomTurntableReward(table, guarantee, random), nullptr);
  }
}

TEST_F(OddsTest, GiftsComeUpByTheirWeightsToBothEndsOfTheRoll) {
  std::map<std::pair<int, int>, double> share;
  for (int draw = 0; draw < kDraws; ++draw) {
    const ItemData gift = GetItemRewardData(random.Value());
    share[{gift.type.ID, gift.num}] += 1.0 / kDraws;
  }
  const decltype(share) expected = {{{1, 150}, 0.2}, {{1, 200}, 0.15}, {{1, 250}, 0.1}, {{5, 1}, 0.15},
                                    {{2, 1}, 0.13},  {{3, 1}, 0.15},   {{6, 1}, 0.12}};
  // The weights add up to 1, which leaves no room for an unlisted gift.
  for (const auto& [gift, weight] : expected) EXPECT_NEAR(share[gift], weight, kTolerance);
  // A roll exactly on a boundary belongs to the gift below it.
  EXPECT_EQ(GetItemRewardData(0.2f).num, 150);
  EXPECT_EQ(GetItemRewardData(1).type, TotalItemData::Prop_Grab);
}

}  // namespace
}  // namespace pellor
