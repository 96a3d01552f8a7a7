/*
 * Plays whole levels through a scripted driver and checks what comes of them on the board, in the
 * player's counts and among the visible nodes. A typical test calls Start, acts by taps, props or
 * a direct CheckWin or CheckLose, lets game time pass with Wait or Until, and then asserts.
 * LevelPlay and BoardProps are two names for the same fixture, while BoardOnScreen adds a screen
 * height and DamagedAssets swaps the asset catalogue before play begins. The waits belong to the
 * scenarios: many actions are timed to land before a popup or in the middle of an animation, so
 * changing a wait changes what is tested.
 */
#include <fstream>

#include "board/tables/level_tables.h"
#include "board/tiles/tile_item.h"
#include "board/tiles/tile_sprites.h"
#include "drive/board_player.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/input.h"
#include "framework/flow/procedure_util.h"
#include "levels/solver.h"
#include "support/board_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;

using LevelPlay = BoardTest;

TEST_F(LevelPlay, AWinIsPaidAtOnceAndOnlyOnce) {
  Start(2);
  // The expected totals are fixed before the win: level 2 pays the CoinNum of its level type and
  // one star.
  const int coins = Count(TotalItemData::Coin) + DTLevelUtil::GetLevelType(2).CoinNum;
  const int stars = Count(TotalItemData::Star) + 1;
  ASSERT_TRUE(SolveLevel(driver));
  // Nothing waits for the win's popup here, so the reward must already be stored when the game
  // restarts. Entering level 3 then shows that it is not paid again.
  driver.Restart();
  Start(3);
  EXPECT_EQ(Count(TotalItemData::Coin), coins);
  EXPECT_EQ(Count(TotalItemData::Star), stars);

  ASSERT_TRUE(SolveLevel(driver));
  driver.Until("GameWellDonePanel");
  // The panel may take more than one press to close. The loop stops as soon as it is gone, so that
  // a spare press does not reach the screen beneath.
  for (int press = 0; press < 3 && driver.IsVisible("GameWellDonePanel"); ++press) driver.Back();
  driver.Wait(5);
  EXPECT_FALSE(driver.IsVisible("GameWellDonePanel"));
  EXPECT_EQ(Player().NowLevel(), 4);
  EXPECT_EQ(Count(TotalItemData::Coin), coins + DTLevelUtil::GetLevelType(3).CoinNum);
  EXPECT_EQ(Count(TotalItemData::Star), stars + 1);
}

TEST_F(LevelPlay, TheFirstLevelsRuleOutlastsTheHandUntilTheFirstThreeAlikeClear) {
  Start(1);
  ASSERT_TRUE(driver.IsVisible("GamePlayGuide"));
  ASSERT_TRUE(driver.IsVisible("GameRuleLine"));
  // The test needs three reachable tiles of one kind, because two taps must leave the rule line
  // standing and the third must clear the match. It takes the kind of the first uncovered tile and
  // stops at the assertion if fewer than three share it.
  const std::vector<TileId> reachable = Board().UncoveredTiles();
  std::vector<TileId> alike;
  std::ranges::copy_if(reachable, std::back_inserter(alike),
                       [&](TileId tile) { return Board().KindOf(tile) == Board().KindOf(reachable.front()); });
  ASSERT_GE(alike.size(), 3u);
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(TapTile(driver, alike[tap]));
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.IsVisible("GamePlayGuide"));
    EXPECT_TRUE(driver.IsVisible("GameRuleLine")) << "after tap " << tap + 1;
  }
  ASSERT_TRUE(TapTile(driver, alike[2]));
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("GameRuleLine"));
}

// Runs a BoardTest at a width of 1080 and a height taken from the test's parameter. GetParam is
// static, so it can be called here although the base that provides it is constructed after
// BoardTest.
class BoardOnScreen : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  BoardOnScreen() : BoardTest({.size = {1080, GetParam()}}) {}
};

// A taller screen leaves no band of meadow under the tiles: they stand as far from the top bar as from the rack.
TEST_P(BoardOnScreen, TheTilesStandInTheMiddleOfTheRoomBetweenTheTopBarAndTheRack) {
  Start(2);
  // The union starts from a real tile's rectangle, since an empty one would pull the origin into
  // the result. With no tiles at all, at(0) throws instead of reading past the end.
  Rect tiles = Panel().GetNode()->GetComponentsInChildren<TileItem>().at(0)->GetNode()->CanvasRect();
  for (const TileItem* tile : Panel().GetNode()->GetComponentsInChildren<TileItem>()) {
    const Rect at = tile->GetNode()->CanvasRect();
    tiles = {glm::min(tiles.min, at.min), glm::max(tiles.max, at.max)};
  }
  const float topBar = driver.FindVisible("LevelBarOverPos_Trans")->CanvasRect().min.y;
  const float rack = driver.FindVisible("PellorPositions")->CanvasRect().max.y;
  // Canvas y grows upwards, so the first gap runs from the highest tile to the bar's lower edge
  // and the second from the rack's upper edge to the lowest tile. They may differ by 40: gaps of
  // 300 and 330 pass, 300 and 345 do not.
  EXPECT_NEAR(topBar - tiles.max.y, tiles.min.y - rack, 40);
}

INSTANTIATE_TEST_SUITE_P(TallAndUsual, BoardOnScreen, testing::Values(1920, 2520));

TEST_F(LevelPlay, TheWinAdAddsTheDifference) {
  Start();
  const LevelType type = DTLevelUtil::GetLevelType(kOrdinaryLevel);
  const int coins = Count(TotalItemData::Coin);
  AwaitAd();
  // This call alone brings the win about; no tile has been taken.
  Panel().CheckWin(true);
  driver.Wait(4);
  EXPECT_EQ(EventCount("Level_Bonus_Reward_Show"), 1);
  driver.Tap("AdsFreeCoin_Btn");
  driver.Wait(6);
  Press("Home_Btn");
  // The ad raises the reward to the product and does not add the product to the plain reward. With
  // 20 coins and a factor of 3 the player ends 60 up, not 80.
  EXPECT_EQ(Count(TotalItemData::Coin), coins + type.CoinNum * type.CoinsTimesNum);
}

TEST_F(LevelPlay, AFullRackOffersToContinueAndTheAdOnlyOnce) {
  Start();
  AwaitAd();
  TakeSingles(kRackPlaces);
  driver.Until("ShopBuyItemPanel", 0.6f);
  driver.Wait(1);
  // The offer's coins stand on the level's own, not on its progress bar.
  const Vec2 offerCoins = driver.FindVisible("ShopBuyItemPanel/cachedTransform/coinBar")->CanvasPosition();
  EXPECT_LT(glm::distance(offerCoins, driver.FindVisible("Top/coinBar")->CanvasPosition()), 1);
  Press("WatchAds_Btn");
  driver.Wait(8);
  EXPECT_FALSE(driver.IsVisible("GameSettingPanel"));
  // Continuing leaves four tiles in the rack and moves three to the holding row.
  EXPECT_EQ(Used(), 4);
  EXPECT_EQ(Board().GetHoldingRow().Size(), 3);

  TakeSingles(kRackPlaces);
  driver.Until("ShopBuyItemPanel");
  // An ad is awaited first, so that the missing button shows a spent offer and not a lack of ads.
  AwaitAd();
  driver.Wait(0.1f);
  EXPECT_FALSE(driver.FindVisible("WatchAds_Btn"));
  Press("ShopBuyItemPanel/cachedTransform/Close_Btn");
  Press("Back_Btn");
  // Taking all but 899 coins leaves the player one short: Buy_Btn opens the shop instead of
  // buying. One more coin makes 900, and the purchase then takes the count to exactly 0.
  Player().UseItem(TotalItemData::Coin, Count(TotalItemData::Coin) - 899);
  Press("Buy_Btn");
  EXPECT_TRUE(driver.IsVisible("ShopMenuManager"));
  driver.Back();
  Player().AddItemNum(TotalItemData::Coin, 1);
  driver.Wait(0.5f);
  Press("Buy_Btn");
  EXPECT_EQ(Count(TotalItemData::Coin), 0);
  EXPECT_EQ(Used(), 4);
}

TEST_F(LevelPlay, NothingOfAnAttemptReachesTheNext) {
  Start();
  TakeSingles(2);
  // The magnet is only tapped, not waited out, so the attempt is abandoned while the prop may
  // still hold the gate.
  TapProp(kMagnet);
  driver.Wait(1.2f);
  driver.Back();
  driver.Wait(0.1f);
  driver.Tap("Quit_Btn");
  driver.Wait(0.15f);
  driver.Tap("TryAgain_Btn");
  driver.Wait(4);
  EXPECT_EQ(EventCount("Level_Restart"), 1);
  // Equal counts mean that the rack and the holding row gave back their tiles. The node count
  // below catches what the board's own numbers would not show, such as tile nodes left over from
  // the abandoned attempt.
  EXPECT_EQ(Board().BoardCount(), Board().TotalCount());
  EXPECT_TRUE(OpenAttempt()->gate.IsOpen());
  EXPECT_EQ(Panel().GetNode()->GetComponentsInChildren<TileItem>().size(), Board().TotalCount());
}

// The last match can land while the quit popup is open, and the win's popup comes a moment later.
TEST_F(LevelPlay, AWinThatLandsUnderTheQuitPopupIsNotGivenUp) {
  for (const char* way : {"Exit_Btn", "TryAgain_Btn"}) {
    Start();
    driver.Back();
    driver.Wait(0.1f);
    Press("Quit_Btn");
    // The win is declared with the quit popup already open, and the short wait keeps the next tap
    // ahead of the win's popup.
    Panel().CheckWin(true);
    driver.Wait(0.2f);
    driver.Tap(way);
    driver.Until("GameWellDonePanel", 1);
    EXPECT_TRUE(driver.IsVisible("PellorPanel")) << way;
    for (int press = 0; press < 3 && driver.IsVisible("GameWellDonePanel"); ++press) driver.Back();
    GoHome();
    driver.Wait(3);
    EXPECT_FALSE(driver.IsVisible("GameWellDonePanel")) << way;
    EXPECT_EQ(Player().NowLevel(), kOrdinaryLevel + 1) << way;
  }
  // A won level must be logged neither as left nor as restarted. Counts are not negative, so a sum
  // of 0 proves both.
  EXPECT_EQ(EventCount("Level_Home") + EventCount("Level_Restart"), 0);
}

TEST_F(LevelPlay, TheLevelSurvivesAChangeOfSkinInMidProp) {
  Start();
  TakeSingles(2);
  TapProp(kUndo);
  driver.Wait(0.1f);
  driver.Back();
  driver.Wait(0.1f);
  driver.Tap("Theme_Btn");
  driver.Until("ChangeImagePanel");
  Player().SetTileImageIndex(2);
  driver.Wait(2);
  driver.Back();
  driver.Wait(3);
  // Two tiles were taken and the undo moved one to the holding row, which leaves one in the rack
  // to be checked for the new skin.
  EXPECT_EQ(Board().GetHoldingRow().Size(), 1);
  const TileId inRack = Board().GetRack().Tiles().at(0);
  EXPECT_EQ(OpenAttempt()->tiles.NodeOf(inRack)->Find("Face")->GetComponent<Picture>()->sprite,
            PellorUtil::GetTileSprite(2, Board().KindOf(inRack)));
  EXPECT_TRUE(SolveLevel(driver));
}

TEST_F(LevelPlay, ComingBackFromTheBackgroundPauses) {
  Start();
  Do("pause");
  Do("resume");
  driver.Until("GameSettingPanel", 0.3f);
  driver.Wait(1);
  // A short word keeps to its icon, and the two stand in the middle of their button.
  const Node& quit = *driver.FindVisible("Quit_Btn");
  const Rect icon = driver.FindVisible("Quit_Btn/Icon")->CanvasRect();
  const Node& label = *driver.FindVisible("Quit_Btn/Label");
  // The text's right edge is taken from its own bounds, because the label's rectangle can be wider
  // than the word. With an icon starting at 100 and text ending at 300, the button's centre must
  // lie within 2 of 200.
  const float textRight = label.ToCanvas().Apply(label.GetComponent<Text>()->TextBounds().max).x;
  EXPECT_NEAR((icon.min.x + textRight) / 2, quit.CanvasRect().Center().x, 2);
}

TEST_F(LevelPlay, NeitherBackNorAReturnOpensTheSettingsBeforeAnOutcomesPopup) {
  for (const bool won : {true, false}) {
    Start();
    won ? Panel().CheckWin(true) : Panel().CheckLose(true);
    // Back, pause and resume all fall within the first moments after the outcome, before its popup
    // has come up.
    driver.Back();
    driver.Wait(0.1f);
    Do("pause");
    Do("resume");
    driver.Wait(0.1f);
    EXPECT_FALSE(driver.IsVisible("GameSettingPanel")) << (won ? "won" : "lost");
    driver.Until(won ? "GameWellDonePanel" : "ShopBuyItemPanel");
    driver.Restart();
  }
}

TEST_F(LevelPlay, TenIdleSecondsPulseAMatchAndATouchOrAShuffleStopsIt) {
  Start(2);
  // Counts the board tiles whose Image node has a tween running, which is how the hint shows from
  // outside.
  const auto pulsing = [] {
    return std::ranges::count_if(Board().BoardTiles(), [](TileId tile) {
      return Tween(OpenAttempt()->tiles.NodeOf(tile)->Find("Image")).IsTweening();
    });
  };
  // The bounds are 6.5 and 7.5 s here but 10.5 s after the tap below, because part of the idle
  // time has passed by the time Start returns.
  driver.Wait(6.5f);
  EXPECT_EQ(pulsing(), 0);
  driver.Wait(1);
  EXPECT_EQ(pulsing(), kMatchSize);
  driver.Tap(Vec2(10, 960));
  EXPECT_EQ(pulsing(), 0);

  driver.Wait(10.5f);
  EXPECT_EQ(pulsing(), kMatchSize);
  // The shuffle is called directly, since tapping its button would be a touch and would stop the
  // pulse by itself.
  Panel().GetSkillAction(kShuffle.item.Type());
  driver.Wait(3.5f);
  EXPECT_EQ(pulsing(), 0) << "a free shuffle comes with no touch, and may bury the hinted tiles";
}

TEST_F(LevelPlay, ATileHeldUntilItSwaysReachesTheRackUpright) {
  Start(2);
  driver.Wait(4);
  std::optional<Vec2> at;
  Ref<Node> body;
  for (const TileId tile : Board().BoardTiles()) {
    // The point is assigned inside the condition, so that after the break it and the body belong
    // to the same tile. Covered tiles and those without a touch point are passed over.
    if (Board().IsCovered(tile) || !(at = TouchPointOf(*OpenAttempt(), tile))) continue;
    body = OpenAttempt()->tiles.NodeOf(tile)->Find("body");
    break;
  }
  ASSERT_TRUE(at && body);
  // Press and Release are sent separately to hold the tile for 1.5 s, long enough for it to sway.
  Input::Instance().Press(*at);
  driver.Wait(1.5f);
  EXPECT_NE(body->rotation, 0) << "it sways while held";
  Input::Instance().Release();
  driver.Wait(0.5f);
  EXPECT_EQ(body->rotation, 0);
  EXPECT_EQ(body->scale, Vec2(1));
}

TEST_F(LevelPlay, StrayPreferencesFallBackOnTheDefaults) {
  // The two stray settings must be in place before Start so that the level is entered with them.
  // The skin index is changed afterwards, on a running level.
  Do("pref RecordLevelPathName ../../../etc");
  driver.Set("remote.Daliy_WatchAds_Pos", 99);
  Start(51);
  Player().SetTileImageIndex(777);
  EXPECT_TRUE(SolveLevel(driver));
}

using BoardProps = BoardTest;

TEST_F(BoardProps, TheMagnetSavesARackOfSixSingles) {
  Start();
  TakeSingles(6);
  UseProp(kMagnet);
  // The magnet takes one of the six singles into its match, which leaves five.
  EXPECT_EQ(Used(), 5);
  EXPECT_EQ(EventCount("Level_Fail"), 0);
}

TEST_F(BoardProps, StockIsSpentBeforeCoinsAndNothingForAPropThatCannotAct) {
  Start();
  Player().AddItemNum(kUndo.item, 1);
  const int coins = Count(TotalItemData::Coin);
  UseProp(kUndo);
  // The rack is empty, so the undo has nothing to take back and the one in stock must stay.
  EXPECT_EQ(Count(kUndo.item), 1);

  TakeSingles(2);
  // The first undo uses up the stock and leaves the coins alone; the second, with the stock at 0,
  // costs the prop's price.
  UseProp(kUndo);
  EXPECT_EQ(Count(kUndo.item), 0);
  EXPECT_EQ(Count(TotalItemData::Coin), coins);
  UseProp(kUndo);
  EXPECT_EQ(Count(TotalItemData::Coin), coins - kUndo.price);
  ASSERT_EQ(Board().GetHoldingRow().Size(), 2);
  EXPECT_TRUE(TapTile(driver, Board().GetHoldingRow().Entries().front().tile));
}

TEST_F(BoardProps, TheExtraSlotIsChargedOnceHoweverFastItIsTapped) {
  Start();
  // The loop below keeps tapping without a wait for as long as the button can be found, so further
  // taps can arrive before the first has taken effect.
  const int owned = Count(kExtraSlot.item);
  while (driver.FindVisible("AddOneTile_Btn")) TapProp(kExtraSlot);
  EXPECT_EQ(Count(kExtraSlot.item), owned - 1);
  EXPECT_EQ(Board().GetRack().places, kRackPlacesWithExtraSlot);
}

TEST_F(BoardProps, TheAdOfferListsOnlyWhatWouldAct) {
  Start();
  UseProp(kExtraSlot);
  // Nothing has been taken, so there is nothing to undo, and the extra slot is already in use.
  // ElementsAre also fixes the order of the two that remain.
  EXPECT_THAT(Panel().GetCanUseSkills(), ElementsAre(TotalItemType::Prop_ChangePos, TotalItemType::Prop_Absorb));
}

TEST_F(BoardProps, TheAdOfferComesOnceThreeTenthsAreGoneAndOnlyOnce) {
  Start();
  AwaitAd();
  // Follows a fresh solution of the current board and skips the remaining taps once few enough
  // tiles are left. Multiplying avoids rounding: of 60 tiles with 7 tenths, taps go on while more
  // than 42 remain. Without a solution the list is empty and nothing is tapped.
  const auto playUntilLeft = [this](int tenths) {
    for (const TileId tile : Solve(Board()).value_or(std::vector<TileId>())) {
      if (Board().Remaining() * 10 > Board().TotalCount() * tenths) TapTile(driver, tile);
    }
    driver.Wait(1.5f);
  };
  playUntilLeft(8);
  EXPECT_FALSE(driver.FindVisible("DaliyDelay_Btn"));
  playUntilLeft(7);
  driver.Tap("DaliyDelay_Btn");
  driver.Until("DaliyWatchAdsPanel");
  driver.Back();
  driver.Wait(0.5f);
  ASSERT_TRUE(driver.IsVisible("DaliyWatchAdsPanel")) << "the back key threw away the prop that the ad earned";
  driver.Tap("PropItem");
  driver.Wait(0.5f);
  EXPECT_FALSE(driver.IsVisible("DaliyWatchAdsPanel"));
  // With an ad ready again, a missing button can be put down to the offer having been made once
  // already.
  AwaitAd();
  playUntilLeft(5);
  EXPECT_FALSE(driver.FindVisible("DaliyDelay_Btn"));
}

TEST_F(BoardProps, AGiftIsGrantedOnceEvenIfTheGameClosesAtOnce) {
  EnterLevel(driver, kShuffle.unlockLevel);
  driver.Restart();
  Start(kShuffle.unlockLevel);
  // Exactly three means a single grant: none would be a gift lost in the restart, six a gift given
  // twice.
  EXPECT_EQ(Count(kShuffle.item), 3);
  EXPECT_FALSE(driver.IsVisible("SkillUnlockRewardPanel"));
}

TEST_F(BoardProps, TheIntroductionsTimerDoesNotLiftAPropsBlock) {
  EnterLevel(driver, kMagnet.unlockLevel);
  driver.Wait(1);
  driver.Tap("Claim_Btn");
  driver.Until("CommonGuideMenu", 2.9f);
  TapProp(kMagnet);
  // The prop is tapped while the guide is up, and after this wait the gate must still be closed on
  // the prop's behalf.
  driver.Wait(2.2f);
  EXPECT_FALSE(OpenAttempt()->gate.IsOpen());
  EXPECT_EQ(Count(kMagnet.item), 3);
}

TEST_F(BoardProps, AnIntroducedPropsPadlockFadesAway) {
  EnterLevel(driver, kMagnet.unlockLevel);
  driver.Wait(1);
  driver.Tap("Claim_Btn");
  const Node* button = driver.FindVisible(kMagnet.item.ToString());
  ASSERT_TRUE(button);
  const Node* lock = button->Find("LockObj");
  ASSERT_TRUE(lock && lock->ActiveSelf());
  // The lock's alpha is sampled frame by frame. A lock switched off at once would leave no value
  // between 0.2 and 0.8, and the limit of 300 frames ends the loop if it stays active.
  std::vector<float> alphas;
  for (int frame = 0; frame < 300 && lock->ActiveSelf(); ++frame) {
    driver.RunFrames();
    alphas.push_back(lock->alpha);
  }
  EXPECT_FALSE(lock->ActiveSelf());
  EXPECT_TRUE(std::ranges::any_of(alphas, [](float alpha) { return alpha > 0.2f && alpha < 0.8f; }));
}

TEST_F(BoardProps, AGuideIsSkippedWhenItsButtonIsGone) {
  EnterLevel(driver, kExtraSlot.unlockLevel);
  driver.Wait(0.3f);
  // The slot is used 0.3 s after entry, so its guide finds no button to point at and must not
  // open.
  UseProp(kExtraSlot);
  EXPECT_TRUE(OpenAttempt()->data.IsUseAddSkill);
  EXPECT_FALSE(driver.IsVisible("CommonGuideMenu"));
}

/// A game whose catalogue lacks one asset.
class DamagedAssets : public BoardTest {
 protected:
  // Writes a copy of the catalogue without the given address into the temporary folder and opens
  // the assets from there. The tests call it before they enter a level or the map.
  void Lose(std::string_view address) {
    const std::filesystem::path baked = EngineOptions::DefaultAssetDirectory();
    Json kept = Json::array();
    for (Json entry : Json::parse(std::ifstream(baked / "catalogue.json"))) {
      // The copy lies in another folder, so relative file names are joined to the original
      // directory to keep pointing at the baked files.
      if (entry.contains("file")) entry["file"] = (baked / entry["file"].get<std::string>()).string();
      if (entry["address"] != address) kept.push_back(std::move(entry));
    }
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is opened below.
    std::ofstream(folder.Path() / "catalogue.json") << kept;
    Assets::Open(folder.Path());
  }
  void ExpectItWasLogged() {
    EXPECT_FALSE(driver.stats.errors.empty());
    // Clearing the stats drops the expected errors once they have been seen.
    driver.stats = {};
  }

  TemporaryDirectory folder;
};

TEST_F(DamagedAssets, APropActsWithoutItsAnimation) {
  ExpectError("Can not load asset 'PropAnim'");
  Lose("PropAnim");
  Start();
  TakeSingles(1);
  UseProp(kUndo);
  EXPECT_EQ(Board().GetHoldingRow().Size(), 1);
  // The gate must open again even though no animation ran to its end.
  EXPECT_TRUE(OpenAttempt()->gate.IsOpen());
  ExpectItWasLogged();
}

TEST_F(DamagedAssets, ALevelWithoutAFileLeadsBackToTheMap) {
  ExpectError("Level 1 cannot be played");
  Lose("Assets/Pellor/Res/Level/1.json");
  GoHome();
  ProcedureUtil::ProcedureMapToGame();
  driver.Wait(1);
  EXPECT_TRUE(driver.IsVisible("MapTopPanelManager"));
  // The failed entry must also leave no level panel behind the map.
  EXPECT_FALSE(GameManager::UI->HasUIForm<PellorPanel>());
  ExpectItWasLogged();
}

}  // namespace
}  // namespace pellor
