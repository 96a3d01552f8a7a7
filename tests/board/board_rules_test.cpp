/*
 * Checks the rules of the board without any scene: what covers what, how the rack and the holding
 * row take tiles, and which tiles each prop or hint picks. Most tests describe a position by
 * strings of letters and compare either tile numbers or, through their kinds, letters again.
 * Choosing functions only name tiles; the tests move them on the board themselves.
 */
#include <gmock/gmock.h>

#include "board/rules/geometry.h"
#include "board/rules/hint_choice.h"
#include "board/rules/prop_choice.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Letters are kinds. Tiles are numbered through `racked`, then `open`; each of `buried` lies under one of `open`.
BoardState Position(std::string_view racked, std::string_view open, std::string_view buried = "") {
  LayerMap layers;
  const auto lay = [&](int layer, int row, std::string_view kinds) {
    // The kind is the letter's own character code, so it can be turned back into a letter later.
    // Neighbours are two cells apart, so that they do not overlap.
    for (int index = 0; index < std::ssize(kinds); ++index) layers[layer][CellAt(index * 2, row)] = kinds[index];
  };
  lay(2, 0, racked);
  lay(2, 4, open);
  lay(1, 4, buried);
  BoardState board(layers);
  for (TileId tile = 0; tile < std::ssize(racked); ++tile) board.MoveToRack(tile);
  return board;
}

std::string Kinds(const BoardState& board, const std::vector<TileId>& tiles) {
  std::string kinds;
  for (TileId tile : tiles) kinds += static_cast<char>(board.KindOf(tile));
  return kinds;
}

TEST(BoardRules, ATileIsUncoveredWhenTheLastTileOverItLeaves) {
  // Each inner pair is a cell and a kind, not a column and a row: {17, 2} is cell 17 with kind 2.
  BoardState board(LayerMap{{1, {{17, 2}, {19, 2}}}, {2, {{0, 2}, {18, 2}}}, {3, {{0, 2}}}});
  EXPECT_THAT(board.UncoveredTiles(), ElementsAre(3, 4));
  // A move returns the tiles it uncovers. Tile 0 comes free only when 4 goes, not when 3 or 2
  // does.
  EXPECT_THAT(board.MoveToRack(3), ElementsAre(1));
  EXPECT_THAT(board.Lift(2), IsEmpty());
  EXPECT_FALSE(board.IsCovered(2));
  EXPECT_THAT(board.MoveToRack(4), ElementsAre(0));
}

TEST(BoardRules, AMatchFreesItsPlacesAtOnceAndIsArmedOnlyOnce) {
  BoardState board = Position("ABAAC", "");
  const Rack& rack = board.GetRack();
  // Tiles are numbered in order of arrival, but the rack puts like beside like: the A's are 0, 2
  // and 3. Those three no longer count as used, which leaves B and C.
  EXPECT_EQ(Kinds(board, rack.Tiles()), "AAABC");
  EXPECT_EQ(rack.Used(), 2);
  EXPECT_EQ(rack.LayOut(3)[2], (Rack::Move{3, 2, true}));
  EXPECT_EQ(rack.LayOut(4)[2], (Rack::Move{1, 3, false}));
  EXPECT_THAT(board.TakeMatch('A'), ElementsAre(0, 2, 3));
  EXPECT_THAT(board.TakeMatch('B'), IsEmpty());
  EXPECT_EQ(board.PlaceOf(0), std::nullopt);
}

TEST(BoardRules, TheHoldingRowFillsItsLowestPile) {
  BoardState board = Position("ABCDE", "");
  const HoldingRow& holding = board.GetHoldingRow();
  // The fourth tile lands on tile 0, so its height is 1 and tile 0 is no longer on top. The tops
  // are listed latest first.
  for (TileId tile : {0, 1, 2, 3}) board.MoveToHoldingRow(tile, holding.NextColumn());
  EXPECT_EQ(holding.HeightOf(3), 1);
  EXPECT_THAT(holding.TopTiles(), ElementsAre(3, 2, 1));
  board.MoveToRack(2);
  EXPECT_EQ(holding.NextColumn(), 2);
  // Moving tiles between the rack and the holding row takes none out of play.
  EXPECT_EQ(board.Remaining(), 5);
}

TEST(BoardRules, UndoAndCraneTakeFromTheRight) {
  // The rack reads A, A, B, so the rightmost is B, tile 1, although tile 2 came last.
  EXPECT_EQ(ChooseUndoTile(Position("ABA", "")), 1);
  EXPECT_THAT(ChooseCraneTiles(Position("ABCA", "")), ElementsAre(2, 1, 3));
  EXPECT_THAT(ChooseCraneTiles(Position("A", "")), ElementsAre(0));
  // Tile 2 is passed over: taking the first three would lift a whole match of A.
  EXPECT_THAT(ChooseCraneIntroductionTiles(Position("", "AAABC")), ElementsAre(0, 1, 3));
}

TEST(BoardRules, TheMagnetCompletesTheLatestOfTheLargestGroups) {
  Random random;
  // Just enough is pulled to make three, even from under the Z's. With XXYY both groups are equal,
  // so the later one, Y, is completed.
  for (const auto& [racked, pulled] : {std::pair{"XXY", "X"}, {"XYY", "Y"}, {"XXYY", "Y"}, {"XY", "YY"}, {"", "ZZZ"}}) {
    const BoardState board = Position(racked, "ZZZZ", "XYXY");
    EXPECT_EQ(Kinds(board, ChooseMagnetTiles(board, random)), pulled) << racked;
  }
  BoardState board = Position("AAA", "");
  for (TileId tile : {0, 1, 2}) board.MoveToHoldingRow(tile, tile);
  EXPECT_THAT(ChooseMagnetTiles(board, random), UnorderedElementsAre(0, 1, 2));
}

TEST(BoardRules, AShuffleKeepsEveryTileAndUncoversWhatTheRackWants) {
  Random random(3);
  for (int round = 0; round < 50; ++round) {
    BoardState board = Position("AKKB", "CDE", "FKG");
    board.Rearrange(ChooseShuffleOrder(board, random));
    ASSERT_THAT(board.BoardTiles(), UnorderedElementsAre(4, 5, 6, 7, 8, 9));
    // Four racked and three open tiles put the buried K at number 8. It is the third K that the
    // rack needs, so every shuffle has to bring it up.
    ASSERT_FALSE(board.IsCovered(8));
  }
  EXPECT_THAT(ChooseShuffleOrder(Position("KK", "K"), random), IsEmpty());
}

TEST(BoardRules, TheHintShowsOnlyMatchesThatFit) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"AA", "BBBA", "A"},   {"AABB", "AB", "B"},  {"AB", "BBAA", "AA"}, {"ABCDEF", "AA", ""},
      {"", "CBBBCC", "CCC"}, {"ABCDE", "FFF", ""}, {"", "AABB", ""},
  };
  for (const auto& [racked, open, hinted] : cases) {
    const BoardState board = Position(racked, open, "AA");
    EXPECT_EQ(Kinds(board, ChooseHintTiles(board)), hinted) << racked << " " << open;
  }
  Random random;
  // The first flag is required and the second preferred: index 1 is taken only when index 2 is
  // left out, and index 0 never.
  const HintableProp props[] = {{false, true}, {true, false}, {true, true}};
  EXPECT_EQ(ChooseHintProp(props, random), 2);
  EXPECT_EQ(ChooseHintProp(std::span(props, 2), random), 1);
  EXPECT_EQ(ChooseHintProp(std::span(props, 1), random), std::nullopt);
}

}  // namespace
}  // namespace pellor
