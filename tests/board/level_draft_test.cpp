/*
 * Edits an empty LevelDraft by placing, removing, mirroring and toggling, and reads the outcome
 * directly from its level. Column edits run down from the layer named, and what lies below decides
 * how far.
 */
#include "board/editor/level_draft.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/geometry.h"

namespace pellor {
namespace {

using enum PlacementMode;

constexpr int kCell = CellAt(3, 4);

TEST(LevelDraft, AColumnStopsAboveTheFirstLayerInItsWay) {
  LevelDraft draft;
  draft.Place(1, kCell + 1, 5, Single);
  // The tile in the next cell on layer 1 is in the way, so the column fills layers 4, 3 and 2.
  // Removing layer 4 leaves three tiles, and the column removal from layer 3 leaves just the one
  // in the way.
  draft.Place(4, kCell, 7, Column);
  const LayerMap& layers = draft.level.AllLayerTileDict;
  EXPECT_TRUE(layers.Holds(2, kCell));
  EXPECT_FALSE(layers.Holds(1, kCell));

  draft.Remove(4, kCell, Single);
  EXPECT_EQ(layers.CellCount(), 3);
  draft.Remove(3, kCell, Column);
  EXPECT_EQ(layers.CellCount(), 1);
}

TEST(LevelDraft, OnlyRandomCodesRunDownAPile) {
  LevelDraft draft;
  draft.Place(3, kCell, 1, Column);
  LayerMap& layers = draft.level.AllLayerTileDict;
  draft.Place(3, kCell, 9, Single);
  EXPECT_EQ(layers[2][kCell], 1);
  draft.Place(3, kCell, -1, Single);
  EXPECT_EQ(layers[1][kCell], -1);
}

TEST(LevelDraft, MirrorsOnlyIntoFreeRoom) {
  LevelDraft draft;
  for (const int cell : {kCell, CellAt(7, 0), CellAt(2, 10), CellAt(11, 11)}) draft.Place(1, cell, 1, Single);
  // Here 3 mirrors to 11, and 7 lies on the axis. The images of the last two tiles, (12, 10) and
  // (3, 11), would each overlap the other tile, so one tile is added to four.
  draft.Mirror(1, false);
  EXPECT_EQ(draft.level.TotalCount(), 5);
  EXPECT_TRUE(draft.level.AllLayerTileDict.Holds(1, CellAt(11, 4)));
}

TEST(LevelDraft, AKindOnTheBoardStaysRequired) {
  LevelDraft draft;
  draft.level.TileItemArray = {0, 4, 4, 6};
  draft.Place(1, kCell, 9, Single);
  // The 0 and the second 4 go from the list. Toggling then removes 6, but not 9, which lies on the
  // board.
  draft.RefreshRequiredKinds();
  draft.ToggleRequiredKind(9);
  draft.ToggleRequiredKind(6);
  EXPECT_THAT(draft.level.TileItemArray, testing::ElementsAre(4, 9));
}

}  // namespace
}  // namespace pellor
