/*
 * Checks the shipped level files and the tools that make, check and play them. The plans made from
 * the shipped seed are the common thread: they locate each file, drive the generator and give the
 * level number that the checker and the win rate limits depend on. The solver is tested against
 * the board itself, by playing its answer tap by tap.
 */
#include <gmock/gmock.h>

#include "board/rules/dealing.h"
#include "levels/checker.h"
#include "levels/generator.h"
#include "levels/level_files.h"
#include "levels/solver.h"
#include "levels/trial.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Levels : public testing::Test {
 protected:
  const std::filesystem::path assets = SourceDirectory() / "assets";
  const std::vector<LevelPlan> plans = PlanLevels(kShippedSeed);
};

TEST_F(Levels, EveryShippedFileIsValid) { EXPECT_THAT(CheckLevelFiles(assets, plans), IsEmpty()); }

TEST_F(Levels, ASampleIsAsHardAsItsLabelSays) {
  // Every 37th plan is tried, which spreads the sample over the whole range without playing every
  // level.
  for (size_t index = 0; index < plans.size(); index += 37) {
    const LevelPlan& plan = plans[index];
    Trial trial(ReadLevel(assets, plan), index);
    EXPECT_TRUE(AllowedWinRate(plan.number).Contains(trial.CasualWinRate(500))) << plan.folder << plan.number;
  }
}

TEST_F(Levels, TheSamePlanGivesTheSameValidLevel) {
  const Pellor_LevelData level = GenerateLevel(plans[19]);
  EXPECT_THAT(CheckLevel(level, plans[19].number), IsEmpty());
  // Comparing the whole JSON shows that nothing left over from the first call reaches the second.
  EXPECT_EQ(GenerateLevel(plans[19]).ToJson(), level.ToJson());
}

TEST_F(Levels, TheCheckerNamesEachFault) {
  const CellMap row{{117, 1}, {119, 1}, {121, 1}};
  // Each case gives the layers, the number of kinds, the level number and a piece of the expected
  // message. The number matters: the same two stacked rows are a covered tile fault in level 1 and
  // a crane fault in level 23.
  const std::tuple<LayerMap, int, int, const char*> cases[] = {
      {{{1, {{119, 1}}}}, 1, 2, "threes"},
      {{{1, row}}, 2, 2, "too few tiles"},
      {{{1, {{117, 1}, {119, 2}, {121, 1}}}}, 1, 2, "neither all random"},
      {{{1, {{117, 2}, {119, 2}, {121, 3}}}}, 1, 2, "a fixed kind"},
      {{{1, {{117, 26}, {119, 26}, {121, 26}}}}, 1, 2, "no skin has"},
      {{{2, row}, {1, row}}, 1, 2, "layers"},
      {{{1, {{118, 1}, {119, 1}, {121, 1}}}}, 1, 2, "overlap"},
      {{{1, {{0, 1}, {2, 1}, {4, 1}}}}, 1, 2, "middle"},
      {{{1, {{117, 0}, {119, 1}}}, {2, {{117, 0}}}}, 1, 2, "lane"},
      {{{1, row}, {2, row}}, 1, 1, "covered tile"},
      {{{1, row}, {2, row}}, 2, 23, "crane"},
  };
  for (const auto& [layers, kindCount, number, fault] : cases) {
    EXPECT_THAT(CheckLevel({.AllLayerTileDict = layers, .TotalItemNum = kindCount}, number),
                Contains(HasSubstr(fault)));
  }
}

TEST_F(Levels, TheSolversTapsWinByTheBoardsOwnRulesFromMidPlay) {
  Random random(4);
  for (int number : {1, 12, 30, 200, 615}) {
    Pellor_LevelData level = ReadLevel(assets, plans[number - 1]);
    DirectionMap directions;
    // The deal has to come before the board, which is built from the dealt tiles and directions.
    ASSERT_TRUE(PellorUtil::GetNewData(level, directions, SkinKinds(), random));
    BoardState board(level.AllLayerTileDict, directions);
    // Four tiles are set aside and one is racked, so the solver starts with both places in use.
    for (int held = 0; held < 4; ++held) {
      board.MoveToHoldingRow(board.UncoveredTiles()[0], board.GetHoldingRow().NextColumn());
    }
    board.MoveToRack(board.UncoveredTiles()[0]);

    const auto taps = Solve(board);
    ASSERT_TRUE(taps) << number;
    for (TileId tile : *taps) {
      const bool isHeld = board.PlaceOf(tile) == PellorPosType::Back;
      ASSERT_THAT(isHeld ? board.GetHoldingRow().TopTiles() : board.UncoveredTiles(), Contains(tile));
      board.MoveToRack(tile);
      // This is asked before the match is taken, while the rack still holds all the tiles of a
      // finished three.
      ASSERT_FALSE(board.GetRack().IsFull());
      board.TakeMatch(board.KindOf(tile));
    }
    EXPECT_TRUE(board.IsCleared()) << number;
  }
}

TEST_F(Levels, TheSolverAdmitsDefeatUntilItHasAnExtraSlot) {
  const std::array fromTheTop{2, 2, 3, 3, 4, 4, 5, 2, 3, 4, 5, 5};
  LayerMap tower;
  // Layer 1 gets the last kind and layer 12 the first, so the tower can be taken in one order
  // alone. Its first seven tiles, 2 2 3 3 4 4 5, hold no three; the eighth completes the 2s.
  for (int layer = 1; layer <= std::ssize(fromTheTop); ++layer) tower[layer][119] = fromTheTop.end()[-layer];
  BoardState board(tower);
  EXPECT_FALSE(Solve(board));
  board.AddExtraSlot();
  EXPECT_TRUE(Solve(board));
}

}  // namespace
}  // namespace pellor
