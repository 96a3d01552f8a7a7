/*
 * Checks the tables that the board reads, some built in place and some loaded by the framework. It
 * covers what a lookup answers for an unknown key, how rows are ordered, and whether the shipped
 * tables agree with the code that uses them.
 */
#include "board/props/prop_catalogue.h"
#include "board/tables/level_tables.h"
#include "board/tables/prop_table.h"
#include "board/tables/tile_table.h"
#include "board/tiles/tile_sprites.h"
#include "framework/data/data_table_component.h"
#include "support/framework_fixture.h"

namespace pellor {
namespace {

using BoardTables = FrameworkTest;

TEST_F(BoardTables, AnUnknownLevelOrModeIsNormal) {
  // Level 2 is listed twice and its first row wins. A mode of 0 and a missing level both come out
  // as mode 1.
  const DTLevelID levels{{{.LevelID = 1, .ModeID = 0}, {.LevelID = 2, .ModeID = 4}, {.LevelID = 2, .ModeID = 5}}};
  EXPECT_EQ(levels.GetLevelModelType(1), 1);
  EXPECT_EQ(levels.GetLevelModelType(2), 4);
  EXPECT_EQ(levels.GetLevelModelType(3), 1);
  const DTLevelTypeID types{{{.ModeID = 4, .CoinNum = 100}, {.ModeID = 1, .CoinNum = 50}}};
  // Mode 3 has no row, so the row of mode 1 answers, although it is not the first.
  EXPECT_EQ(types.GetLevelTypeData(3).CoinNum, 50);
}

TEST_F(BoardTables, SkinsComeInDisplayOrderAndMayNotShareAnId) {
  DTTileID skins;
  skins.ReadFields(
      Json::parse(R"({"TileDatas": [{"ID": 1, "TileSort": 3}, {"ID": 2, "TileSort": 1, "TilePrice": 9}]})"));
  EXPECT_EQ(skins.TileDataDict().front().ID, 2);
  EXPECT_TRUE(skins.IsOwn(1));
  // Skin 1 has no price and so is owned from the start; skin 2 costs 9, and skin 7 does not exist.
  EXPECT_FALSE(skins.IsOwn(2) || skins.IsOwn(7));
  EXPECT_THROW(DTTileID().ReadFields(Json::parse(R"({"TileDatas": [{"ID": 1}, {"ID": 1}]})")), std::invalid_argument);
}

TEST_F(BoardTables, EverySkinHasTheSameKindsAndGainsTheEditorsCodesOnRequest) {
  const size_t kinds = PellorUtil::PellorKinds().size();
  EXPECT_GE(kinds, 24u);
  for (const TileData& skin : GameManager::DataTable->GetDataTable<DTTileID>()->TileDataDict()) {
    EXPECT_EQ(PellorUtil::AllPellorSprites(skin.ID).size(), kinds) << skin.ID;
    EXPECT_EQ(PellorUtil::AllPellorSprites(skin.ID, true).begin()->first, -3) << skin.ID;
  }
}

TEST_F(BoardTables, ThePropTableQuotesThePricesThatTheBoardAsks) {
  const std::vector<PropData>& rows = GameManager::DataTable->GetDataTable<DTPropID>()->PropDatas;
  for (const PropInfo* prop : kAllProps) {
    // Rows are found by the name of the prop's type, so renaming an enum value means changing the
    // table too.
    const auto row = std::ranges::find(rows, EnumName(prop->item.Type()), &PropData::PropID);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->PropPrice, prop->price);
  }
}

}  // namespace
}  // namespace pellor
