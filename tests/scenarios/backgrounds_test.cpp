/*
 * Plays through the whole game to check how backgrounds and tile skins are unlocked, bought, won,
 * chosen and shown. The tests press buttons by node name and let game time pass, then compare the
 * screen with the player data, which holds the chosen indices, the owned looks and the coins. Each
 * test starts from home at level 14. The waits matter: panels animate in and out, and a press that
 * comes too early would meet the wrong form.
 */
#include "drive/autoplayer.h"
#include "drive/board_player.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "map/decoration/decoration_model.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "support/game_fixture.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {
namespace {

using testing::Each;

class BackgroundsTest : public GameTest {
 protected:
  void SetUp() override {
    GoHome();
    ReachLevel(14);
  }

  // The level is set first and the game restarted after it, so everything built at start already
  // sees the new level.
  void ReachLevel(int level) {
    Player().SetNowLevel(level);
    driver.Restart();
    GoHome();
    Autoplayer(driver).ReturnHome();
  }

  // Fetched anew on each call, so no test holds on to a component across a restart.
  static PlayerDataComponent& Player() { return *GameManager::PlayerData; }
  static void SetCoins(int coins) { Player().AddItemNum(TotalItemData::Coin, coins - Player().CoinNum()); }

  void OpenChooser() {
    Press("ChangeBG_Btn");
    driver.Wait(1);
  }
  void OpenSkins() {
    Press("AllToggles/RedPoint");
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(driver.FindVisible("TileImage_LoopScrollViews"));
  }
  void Reward(int itemId) {
    RewardManager::Instance().AddNeedGetReward(TotalItemData::FromInt(itemId), 1);
    RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::DefaultRewardPanel, true);
    // Waits for the panel to exist, then for 2.5 seconds more before a caller presses its buttons.
    driver.Until("GetBGOrTileItemPanel");
    driver.Wait(2.5f);
  }
  int Recorded(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(driver.events, [&](const Json& e) { return e["name"] == name; }));
  }
};

TEST_F(BackgroundsTest, OnlyUnlockedAndOwnedBackgroundsCanBeChosen) {
  ReachLevel(35);
  DecorationModel::Instance().SetTargetAreaGetReward(2, true);
  SetCoins(399);
  OpenChooser();

  // Each pair is the background tapped and the one chosen afterwards. A second tap on 2 keeps it,
  // the locked 6 and 1003 leave 2 in place, and 1002 is accepted with the reward of area 2 marked
  // as received.
  for (const auto& [tapped, chosen] : {std::pair{2, 2}, {2, 2}, {6, 2}, {1003, 2}, {1002, 1002}, {1, 1}}) {
    Press(std::to_string(tapped) + "/toggle");
    EXPECT_EQ(Player().BGImageIndex(), chosen) << tapped;
    EXPECT_TRUE(driver.FindVisible(std::to_string(chosen) + "/toggle/whenOn")) << tapped;
  }

  // Background 5 costs 400. With 399 coins the buy button leads to the shop instead, and nothing
  // is bought.
  Press("5/toggle");
  Press("Buy_Btn");
  ASSERT_TRUE(driver.IsVisible("ShopMenuManager"));
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(Player().IsOwnBGID(5));
  EXPECT_FALSE(driver.FindVisible("1/BG_Image/Medal_Obj"));

  SetCoins(400);
  // Pressed without tapping 5 again: the background picked before the shop visit is still the one
  // on offer.
  Press("Buy_Btn");
  EXPECT_TRUE(driver.FindVisible("1/BG_Image/Medal_Obj"));
  Press("More_Btn");
  EXPECT_TRUE(driver.FindVisible("1012/toggle"));

  driver.Restart();
  driver.Until("MapTopPanelManager");
  // Buying also chose the background, and both the choice and the spent coins survive a restart.
  EXPECT_EQ(Player().BGImageIndex(), 5);
  EXPECT_EQ(Player().CoinNum(), 0);
}

TEST_F(BackgroundsTest, TheChooserOpensOnTheWholeBlockOfTheChosenBackground) {
  for (const int chosen : {1, 12}) {
    Player().SetBGImageIndex(chosen);
    OpenChooser();
    const Node* list = driver.FindVisible("BG_Scroll");
    ASSERT_TRUE(list);
    const Rect view = list->CanvasRect();
    // Integer division finds the block: background 1 is in child 0, background 12 in child 2. The
    // checks below allow one unit of rounding at either edge.
    const Rect block = driver.FindVisible("NormalBG_Parent")->Child(chosen / 5)->CanvasRect();
    EXPECT_GE(block.min.y, view.min.y - 1) << chosen;
    EXPECT_LE(block.max.y, view.max.y + 1) << chosen;
    // The first theme is in view from the top, so nothing above it is cut.
    if (chosen == 1) {
      EXPECT_FLOAT_EQ(list->GetComponent<ScrollView>()->NormalizedPosition().y, 1);
    }
    Press("Close_Btn");
    driver.Wait(1);
  }
}

TEST_F(BackgroundsTest, ASkinIsBoughtAndThenChosenByItsButtonOnly) {
  SetCoins(300);
  OpenChooser();
  OpenSkins();
  // Opening the skin list is enough to clear its red dot.
  EXPECT_FALSE(Player().IsShowChangeImageToggleRedPoint());

  Press("2/Buy_Btn");
  // Neither buying nor tapping the name chooses the skin, so the index is still 1 until Use_Btn is
  // pressed.
  Press("2/TileName_Text");
  EXPECT_EQ(Player().CoinNum(), 0);
  EXPECT_EQ(Player().TileImageIndex(), 1);
  Press("2/Use_Btn");
  EXPECT_EQ(Player().TileImageIndex(), 2);

  Press("3/Buy_Btn");
  EXPECT_TRUE(driver.IsVisible("ShopMenuManager"));
  EXPECT_FALSE(Player().IsOwnTileID(3));
  driver.Back();
  driver.Wait(1);
  Press("Close_Btn");
  driver.Wait(1);
  OpenChooser();
  // The chooser was closed on the skins, yet opens on the backgrounds again.
  EXPECT_TRUE(driver.FindVisible("BG_Scroll"));
}

TEST_F(BackgroundsTest, ALevelPlaysOnAfterAVisitToTheChooser) {
  EnterLevel(driver, 3);
  driver.Wait(3);
  // Bought directly in the player data, so the visit needs only to switch the skin while the
  // level's tiles are on the board.
  Player().BuyTileID(2);
  Press("Setting_Btn");
  Press("Theme_Btn");
  driver.Wait(1);
  OpenSkins();
  Press("2/Use_Btn");
  Press("Close_Btn");
  EXPECT_TRUE(SolveLevel(driver));
}

TEST_F(BackgroundsTest, AWonBackgroundIsCollectedOrUsedByTheFirstAnswer) {
  // Collecting at level 7 keeps background 1; using at level 14 switches to 3.
  for (const auto& [level, first, second, chosen] :
       {std::tuple{7, "Collect_Btn", "Use_Btn", 1}, {14, "Use_Btn", "Collect_Btn", 3}}) {
    EnterLevel(driver, level);
    ASSERT_TRUE(SolveLevel(driver));
    driver.Until("GetBGPanel");
    driver.Wait(1);
    ASSERT_TRUE(driver.FindVisible("BG_Parent"));
    // Held before the first answer, because the button is clicked again while the panel is on its
    // way out. The late click and the back key must both do nothing.
    const Ref<DelayButton> late = driver.FindVisible(second)->GetComponent<DelayButton>();
    driver.Tap(first);
    driver.Wait(0.1f);
    late->Click();
    driver.Back();
    driver.Wait(3);
    EXPECT_FALSE(GameManager::UI->HasUIForm("GetBGPanel"));
    EXPECT_EQ(Player().BGImageIndex(), chosen);
    Autoplayer(driver).ReturnHome();
  }
  // The events of both rounds are counted together, so a late answer that got through would make
  // one of these 2.
  EXPECT_EQ(Recorded("Level_BG_Collect"), 1);
  EXPECT_EQ(Recorded("Level_BG_Use"), 1);
}

// A new picture fades in: the chapter list's from a dark tint, the home backdrop's behind the one that dissolves.
TEST_F(BackgroundsTest, ANewBackgroundPictureFadesInAndOneAlreadyShownStays) {
  // Takes one sample per frame over 40 frames and skips those in which the form or its picture
  // isn't there yet, so the result may be shorter than 40 or empty.
  const auto alphas = [this](std::string_view form, std::string_view image) {
    std::vector<float> seen;
    for (int frame = 0; frame < 40; ++frame) {
      driver.RunFrames();
      const UIForm* shown = GameManager::UI->GetUIForm(form);
      const Node* picture = shown ? shown->GetNode()->Find(image) : nullptr;
      if (picture && picture->ActiveInHierarchy()) seen.push_back(picture->GetComponent<Picture>()->color.a);
    }
    return seen;
  };
  // The darkest sample must be below 0.5, and from there the alpha may never fall and must end at
  // 1. Samples before it don't count: 1, 0.2, 0.6, 1 passes, while 0.6, 0.8, 1 fails. The test
  // against end() comes first, since an empty list has no last element.
  const auto fades = [](const std::vector<float>& seen) {
    const auto darkest = std::ranges::min_element(seen);
    return darkest != seen.end() && *darkest < 0.5f && seen.back() == 1 && std::is_sorted(darkest, seen.end());
  };
  GameManager::UI->ShowUIForm("MapChapterPanel");
  EXPECT_TRUE(fades(alphas("MapChapterPanel", "BG_RawImage")));
  Press("Home_Btn");
  driver.Wait(1);
  GameManager::UI->ShowUIForm("MapChapterPanel");
  EXPECT_THAT(alphas("MapChapterPanel", "BG_RawImage"), Each(1.0f)) << "the same picture again";
  Press("Home_Btn");
  driver.Wait(1);

  // The event alone must change the backdrop and the saved index, without the chooser.
  GameManager::Event->Fire(CommonEventType::UseBGSmall, 3);
  EXPECT_TRUE(fades(alphas("MapMainBGPanel", "BG_Image")));
  driver.Wait(3);
  EXPECT_EQ(Player().BGImageIndex(), 3);
}

TEST_F(BackgroundsTest, RewardedLooksAreOfferedOneAfterAnother) {
  // Checks that the panel has gone before the next reward is given, so each answer belongs to one
  // look.
  const auto answer = [this](int itemId, std::string_view button) {
    Reward(itemId);
    Press(button);
    driver.Wait(3);
    EXPECT_FALSE(driver.IsVisible("GetBGOrTileItemPanel"));
  };
  answer(805, "Collect_Btn");
  EXPECT_EQ(Player().BGImageIndex(), 1);
  // Item 809 becomes background 9, whereas item 1001 below is itself the number of the skin.
  answer(809, "Use_Btn");
  EXPECT_EQ(Player().BGImageIndex(), 9);
  answer(1001, "Use_Btn");
  EXPECT_EQ(Player().TileImageIndex(), 1001);

  OpenChooser();
  OpenSkins();
  EXPECT_TRUE(driver.FindVisible("1001/Use_Btn"));
}

TEST_F(BackgroundsTest, TheFingerPointsAtPlayUntilThePlayerHasGoneToEarnStars) {
  const auto showsFinger = [this](int missing) {
    GameManager::UI->ShowUIForm("EarnMoreStarPanel", missing);
    driver.Wait(1);
    return driver.FindVisible("guideFingerObject/hand") != nullptr;
  };
  // Only the missing count differs between the first two calls, and closing the panel doesn't
  // count as going. After Continue_Btn the same count of 2 no longer brings the finger.
  EXPECT_FALSE(showsFinger(-1));
  Press("Close_Btn");
  EXPECT_TRUE(showsFinger(2));
  Press("Continue_Btn");
  driver.Until("PellorPanel");
  EXPECT_FALSE(showsFinger(2));
}

}  // namespace
}  // namespace pellor
