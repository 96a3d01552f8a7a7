/*
 * Drives the level editor by mouse and buttons, and compares the level data, the shading of the
 * tiles and the state of the test board with what was done. Two tests work on the draft grid, and
 * the last one plays a level on the test board and returns to the editor.
 */
#include <cmath>
#include <map>

#include "board/editor/draft_grid.h"
#include "board/editor/pellor_level_type_panel.h"
#include "board/editor/pellor_panel_editor.h"
#include "engine/scene/screen.h"
#include "levels/solver.h"
#include "support/board_fixture.h"

namespace pellor {
namespace {

using LevelEditor = BoardTest;

TEST_F(LevelEditor, PaintsAndErasesByMouseAndClearsBackToTheFile) {
  Do("show Pellor_LevelTypePanel");
  driver.Wait(0.1f);
  const Pellor_LevelData& level = Node::Root()->GetComponentInChildren<Pellor_LevelTypePanel>()->Level();
  const int loaded = level.TotalCount();
  Press("LayerNumRight_Btn");
  driver.Tap("TileGroup/5");
  // The drag passes cells at x 120, 240 and 360, so it lays three tiles; the right button then
  // takes back the middle one.
  driver.Drag({120, 315}, {360, 315});
  EXPECT_EQ(level.TotalCount(), loaded + 3);
  EXPECT_THAT(level.TileItemArray, testing::Contains(5));

  Do("press 240 315 right");
  Do("release");
  EXPECT_EQ(level.TotalCount(), loaded + 2);
  Press("ClearLevelBtn");
  Press("Confirm_Btn");
  // Clearing goes back to the level as loaded, not to an empty one.
  EXPECT_EQ(level.TotalCount(), loaded);
}

// The column brush lays tiles on the layers beneath, which stay a middle grey until the layers are browsed again.
TEST_F(LevelEditor, TilesLaidBelowTheCurrentLayerAreShadedUntilTheLayersAreBrowsed) {
  Do("show Pellor_LevelTypePanel");
  driver.Wait(0.1f);
  // Brightness to the number of tiles of the bottom layer so shaded.
  const auto shades = [] {
    std::map<float, int> found;
    const Node* layer = Node::Root()->GetComponentInChildren<DraftGrid>()->GetNode()->Find("AllTileMap/1");
    for (int child = 0; child < layer->ChildCount(); ++child) {
      // Rounded to tenths so that the float keys compare equal to literals such as 0.6f.
      ++found[std::round(layer->Child(child)->GetGraphic()->color.r * 10) / 10];
    }
    return found;
  };
  const int loaded = shades().at(1);
  Press("LayerNumRight_Btn");
  Press("TileControlsGroup/2");
  driver.Tap("TileGroup/5");
  Do("tap 120 315");
  // The new tile at the bottom is darker, at 0.4, than the loaded ones at 0.6. Going down a layer
  // and up again evens them out.
  EXPECT_EQ(shades(), (std::map<float, int>{{0.4f, 1}, {0.6f, loaded}}));

  Press("LayerNumLeft_Btn");
  Press("LayerNumRight_Btn");
  EXPECT_EQ(shades(), (std::map<float, int>{{0.6f, loaded + 1}}));
}

TEST_F(LevelEditor, TheTestBoardPlaysALevelThroughAndLeadsBack) {
  Do("show PellorPanelEditor");
  const TileViews& tiles = *GameManager::UI->GetUIForm<PellorPanelEditor>()->Tiles();
  Press("PellorPanelEditor/Row/2");
  driver.Wait(0.5f);
  EXPECT_EQ(tiles.State().Remaining(), tiles.State().TotalCount() - kMatchSize);
  // Solved from the board after the row button has taken its tiles; value() throws if no solution
  // is found.
  const std::vector<TileId> taps = Solve(tiles.State()).value();
  for (const TileId tile : taps) {
    driver.Tap(Screen::CanvasToPixel(tiles.NodeOf(tile)->CanvasPosition()));
    driver.Wait(0.1f);
  }
  driver.Wait(1);
  EXPECT_TRUE(tiles.State().IsCleared());

  Press("NextLevel_Btn");
  EXPECT_EQ(Player().NowLevel(), 2);
  EXPECT_TRUE(driver.IsVisible("PellorPanelEditor"));
  driver.Back();
  driver.Until("Pellor_LevelTypePanel", 1);
}

}  // namespace
}  // namespace pellor
