/*
 * Checks how a level is read from and written back to JSON, how its board is centred, which
 * addresses are tried for its file and how dealing turns its cells into kinds. Most dealing tests
 * build a level, pass it with the theme below to PellorUtil::GetNewData, which writes into that
 * level, and then look at its layers or at the directions map handed over with it. Tests that
 * provoke a failure announce the message with ExpectError and count what was logged through a
 * LogCapture.
 */
#include "board/rules/level_data.h"

#include <gmock/gmock.h>

#include "board/rules/dealing.h"
#include "board/rules/geometry.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Six kinds, so a level that names kind 9 or asks for seven kinds finds no match here.
constexpr std::array kTheme{2, 3, 4, 5, 6, 7};

// One layer with code 1, which a deal replaces by kinds, in cells 0, 2, 4 and so on. The cell
// count should be a multiple of three for a deal to come out in triples.
Pellor_LevelData RandomLevel(int cellCount, int kindCount) {
  Pellor_LevelData level{.TotalItemNum = kindCount};
  for (int cell = 0; cell < cellCount; ++cell) level.AllLayerTileDict[1][cell * 2] = 1;
  return level;
}

// The level is taken by value because the deal overwrites its codes, while the Random is taken by
// reference so that successive deals go on with one sequence.
std::vector<int> DealtCounts(Pellor_LevelData level, Random& random) {
  DirectionMap directions;
  EXPECT_TRUE(PellorUtil::GetNewData(level, directions, kTheme, random));
  std::vector<int> counts;
  for (const auto& [kind, count] : PellorUtil::CountCodes(level.AllLayerTileDict)) counts.push_back(count);
  return counts;
}

// Layer 2 stands before layer 1 and cell 120 before 118 and 3, so a container that sorted its keys
// would write a different text.
TEST(LevelData, KeepsTheOrderOfLayersAndCellsThroughReadingAndWriting) {
  const std::string text = R"({"AllLayerTileDict":{"2":{"119":-1},"1":{"120":1,"118":1,"3":1}},"TileItemArray":[4],)"
                           R"("TotalItemNum":1,"TileTotalNum":3,"TileLevelHardType":"Heroic"})";
  EXPECT_EQ(Pellor_LevelData::FromJson(text)->ToJson(), text);
  // The hard type is accepted as a number as well as by name, and a null array does not spoil the
  // reading.
  EXPECT_EQ(Pellor_LevelData::FromJson(R"({"TileLevelHardType":1,"TileItemArray":null})")->TileLevelHardType,
            TileLevelHardType::Hard);
}

TEST(LevelData, RefusesTextThatIsNotALevel) {
  ExpectError("Reading a level failed");
  // Several numbers just miss their range: 19223372036854775808 is more than 64 bits hold,
  // -2147483649 is one below the smallest 32-bit int, and 4294967297 is 2^32 + 1, which would turn
  // into the valid type 1 if it were cut to 32 bits.
  for (const char* text :
       {"", "[]", R"({"AllLayerTileDict":{"top":{}}})", R"({"AllLayerTileDict":{"1":{"2":"x"}}})",
        R"({"AllLayerTileDict":{"1":{"49":19223372036854775808}}})", R"({"AllLayerTileDict":{"1":{"49":1.5}}})",
        R"({"TotalItemNum":6e80})", R"({"TileItemArray":[2,-2147483649]})", R"({"TileLevelHardType":4294967297})"}) {
    // A new capture for each text keeps the count at one error per refusal.
    LogCapture log;
    EXPECT_FALSE(Pellor_LevelData::FromJson(text)) << text;
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

TEST(LevelData, CentresAndScalesTheBoard) {
  const std::tuple<LayerMap, Vec2, float> cases[] = {
      {{{1, {{0, 1}, {15, 1}}}}, {-0.5f, 7}, 0.875f},
      {{{1, {{153, 1}, {154, 1}, {155, 1}}}}, {-2, -1}, 1.4f},
      {{{1, {{119, -2}}}, {3, {{119, -2}}}}, {0, -0.2f}, 1.4f},
  };
  for (const auto& [layers, offset, expectedScale] : cases) {
    // Starts at 0, which no case expects, so a call that left the scale unset would fail.
    float scale = 0;
    EXPECT_EQ(Pellor_LevelData::GetMoveVect(layers, scale), offset);
    EXPECT_EQ(scale, expectedScale);
  }
}

// Level 30 goes to Level_A although a folder is chosen, an empty folder name leads to Level, and
// "../../etc" with type 0 does not get into an address.
TEST(LevelData, TriesTheChosenFolderThenTheDefault) {
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {30, 1, "Mine", "Level_A/30"}, {51, 1, "Mine", "Mine/51"},       {51, 2, "", "Level/51"},
      {10, 3, "Mine", "Mine/10"},    {60, 0, "../../etc", "Level/60"},
  };
  for (const auto& [levelNum, typeIndex, folder, first] : cases) {
    std::vector<std::string> asked;
    // Finds nothing at any address, which forces the fallback to be asked too. For level 51
    // without a folder both attempts name the same address, and it is still asked twice.
    const auto read = [&](const std::string& address) {
      asked.push_back(address);
      return std::nullopt;
    };
    EXPECT_FALSE(Pellor_LevelData::GetPellorLevelTypeData(levelNum, {typeIndex, folder, read}));
    EXPECT_THAT(asked, ElementsAre(fmt::format("Assets/Pellor/Res/{}.json", first),
                                   fmt::format("Assets/Pellor/Res/Level/{}.json", levelNum)));
  }
}

// Twelve cells make four triples: one for each of four kinds, or two for each of two. A kind count
// of 0 still deals, here with a single kind.
TEST(Dealing, SpreadsKindsThroughABagThatRemembersRepeats) {
  Random random(1);
  EXPECT_THAT(DealtCounts(RandomLevel(12, 4), random), ElementsAre(3, 3, 3, 3));
  EXPECT_THAT(DealtCounts(RandomLevel(12, 2), random), ElementsAre(6, 6));
  EXPECT_THAT(DealtCounts(RandomLevel(6, 0), random), ElementsAre(6));
  int even = 0;
  // Eighteen cells are six triples, and a first count of 9 means that both kinds got three.
  // Independent draws would split evenly in 20 of 64 deals, about 281 of 900, and a strict
  // rotation in all 900, so a result near 600 tells the bag from both.
  for (int deal = 0; deal < 900; ++deal) even += DealtCounts(RandomLevel(18, 2), random)[0] == 9;
  EXPECT_NEAR(even, 600, 50);
}

// Layer 2 is listed first and gives 5, layer 1 adds 3, and the array adds 7. The repeated 5 and 3
// are dropped, and so is code 1, which names no kind.
TEST(Dealing, StartsFromTheKindsInTheOrderTheFileNamesThem) {
  Pellor_LevelData level{.AllLayerTileDict = {{2, {{0, 5}, {3, 1}}}, {1, {{1, 3}, {2, 5}}}},
                         .TileItemArray = {7, 3, 1}};
  EXPECT_THAT(PellorUtil::NamedKinds(level), ElementsAre(5, 3, 7));
}

TEST(Dealing, LeavesALevelThatCannotBeDealtAlone) {
  ExpectError("deals only");
  ExpectError("The tile theme lacks the level's kind");
  Pellor_LevelData mixed = RandomLevel(3, 1);
  mixed.AllLayerTileDict[2] = {{0, 2}, {2, 2}, {4, 2}};
  const Pellor_LevelData unknownKind{.AllLayerTileDict = {{1, {{0, 9}, {2, 9}, {4, 9}}}}};
  // The last level has cells enough for seven triples, so it is the seventh kind, one more than
  // the theme has, that stops it.
  for (const Pellor_LevelData& original : {mixed, unknownKind, RandomLevel(21, 7)}) {
    LogCapture log;
    // The attempt works on a copy, which leaves the original to show that a failed deal changed no
    // layer.
    Pellor_LevelData level = original;
    DirectionMap directions;
    Random random;
    EXPECT_FALSE(PellorUtil::GetNewData(level, directions, kTheme, random));
    EXPECT_EQ(level.AllLayerTileDict, original.AllLayerTileDict);
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

TEST(Dealing, PilesLeanOnlyOverTheirOwnDirection) {
  // Cell 0 has the same code on all three layers, while in cell 4 a -1 on layer 2 interrupts the
  // pile, and the tile on layer 3 there gets no shift.
  Pellor_LevelData level{.AllLayerTileDict = {{1, {{0, 0}, {4, 0}}}, {2, {{0, 0}, {4, -1}}}, {3, {{0, 0}, {4, 0}}}}};
  DirectionMap directions;
  Random random;
  // An assertion, because both calls below depend on the directions that a successful deal leaves
  // behind.
  ASSERT_TRUE(PellorUtil::GetNewData(level, directions, kTheme, random));
  EXPECT_EQ(PellorUtil::GetTilePos(3, 0, TileMoveDirectionType::Right, directions), Vec2(-445, 469));
  EXPECT_EQ(PellorUtil::GetTileMove(3, 4, TileMoveDirectionType::Right, directions), Vec2(0));
}

// A single value has nowhere else to go, so the list for 1 is empty. Of the 24 orders of four
// values 9 move every one, and 200 rounds would soon expose a plain shuffle.
TEST(Dealing, PermutationsMoveEveryValue) {
  Random random(2);
  EXPECT_TRUE(PellorUtil::GetRandmonList(1, random).empty());
  for (int round = 0; round < 200; ++round) {
    const std::vector<int> values = PellorUtil::GetRandmonList(4, random);
    ASSERT_THAT(values, UnorderedElementsAre(1, 2, 3, 4));
    for (int position = 1; position <= 4; ++position) ASSERT_NE(values[position - 1], position);
  }
}

}  // namespace
}  // namespace pellor
