/*
 * Checks the league's rules on values written into the tests: term boundaries, group slots, reward
 * bands, ranking, join counts and stored rows. The serial number links several of them: it is
 * built from a term and an arrival number, parsed back into a slot, and compared with the slot a
 * stored row sits in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "league/model/league_documents.h"
#include "league/model/league_tables.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(LeagueRulesTest, TermsChangeOnMondaysAndFridaysAtThree) {
  // A boundary belongs to the term it opens: Monday 15:00 is already term 2, one second earlier
  // still term 1. Odd terms therefore end on a Monday.
  EXPECT_EQ(TermAt({2023, 11, 13, 14, 59, 59}), 1);
  EXPECT_EQ(TermAt({2023, 11, 13, 15}), 2);
  EXPECT_EQ(TermAt({2023, 11, 17, 15}), 3);
  for (int term = 1; term < 300; ++term) {
    EXPECT_EQ(TermAt(TermStart(term)), term);
    EXPECT_EQ(TermAt(TermEnd(term).AddSeconds(-1)), term);
    EXPECT_EQ(TermEnd(term).DayOfWeek(), term % 2 ? Weekday::Monday : Weekday::Friday);
  }
}

TEST(LeagueRulesTest, ArrivalsFillGroupsOfFifty) {
  EXPECT_EQ(GetRankSerialNumber(107, 50), "0107_0001_50");
  EXPECT_EQ(GetRankSerialNumber(107, 51), "0107_0002_01");
  // Arrival 117 comes after two full groups of 50, so it is slot 17 of group 3.
  EXPECT_EQ(GetTermGroupIndexBySerialNum(GetRankSerialNumber(107, 117)), (LeagueSlot{107, 3, 17}));
  for (const char* serial : {"", "1_2", "a_b_c", "0107_0000_01", "0107_0001_51", "2000000000_1_1", "1_1_1_1"}) {
    EXPECT_FALSE(GetTermGroupIndexBySerialNum(serial)) << serial;
  }
}

TEST(LeagueRulesTest, RanksFallIntoBands) {
  for (const auto& [rank, band] : {std::pair{1, 0}, {3, 2}, {4, 3}, {10, 3}, {11, 4}, {25, 4}, {26, 5}, {0, 5}}) {
    EXPECT_EQ(RewardBand(rank), band) << rank;
  }
}

TEST(LeagueRulesTest, ThePlayerLosesTiesAndNamelessRowsTakeNoRank) {
  // The player's row is stale here: the score of 7 passed in replaces the 1. The nameless row
  // sorts first by its 9 but keeps rank 0, so the tie leaves the player second.
  RankRows rows{{"Me", 1, "own"}, {"Tied", 7, "a"}, {"", 9, "b"}, {"Behind", 3, "c"}};
  EXPECT_EQ(OrderPlayerRankDatas(rows, {"Me", 7, "own"}), 2);
  const auto rank = [](int value) { return Field(&PersonRankData::Rank, value); };
  EXPECT_THAT(rows, ElementsAre(rank(0), rank(1), rank(2), rank(3)));
}

TEST(LeagueRulesTest, AJoinCountsOnlyItsOwnTierAndRefusesABadCounter) {
  using LeagueDocuments::CountJoin;
  EXPECT_EQ(CountJoin(std::nullopt, PersonRankLevel::Gold).dump(), R"({"Gold":1})");
  EXPECT_EQ(CountJoin(Json{{"Bronze", 7}, {"Gold", 50}}, PersonRankLevel::Gold).dump(), R"({"Gold":51})");
  // The last two are the largest signed and unsigned 64-bit integers, where adding one would
  // overflow.
  for (const char* counter : {"-1", "1.5", "\"3\"", "null", "9223372036854775807", "18446744073709551615"}) {
    EXPECT_ANY_THROW(CountJoin(Json{{"Gold", Json::parse(counter)}}, PersonRankLevel::Gold)) << counter;
  }
}

TEST(LeagueRulesTest, OnlySoundRowsInTheirOwnSlotsAreRead) {
  // Row 2 carries slot 17's serial number, and row 3's score is 2^32 + 5, which would pass for 5
  // if cut to 32 bits.
  const Json group = Json::parse(R"({
    "1": {"HeadId": 77, "Name": "Two\nlines", "Score": 5, "SerialNum": "0107_0003_01"},
    "2": {"Name": "Impostor", "Score": 5, "SerialNum": "0107_0003_17"},
    "3": {"Name": "Huge", "Score": 4294967301, "SerialNum": "0107_0003_03"},
    "4": {"Name": 4, "Score": 5, "SerialNum": "0107_0003_04"},
    "5": "text",
    "06": {"Name": "Padded", "Score": 5, "SerialNum": "0107_0003_06"},
    "51": {"Name": "Outside", "Score": 5, "SerialNum": "0107_0003_51"}})");
  const RankRows rows = LeagueDocuments::ReadRows(group, {107, 3, 17});
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].Name, "Two lines");
  EXPECT_EQ(rows[0].HeadId, 0);
}

}  // namespace
}  // namespace pellor
