/*
 * Drives the decorating screens by taps and checks what each room shows, costs and pays out. The
 * fixture's helpers follow a chapter's course: StartPastTheGuides supplies the stars, Settle waits
 * until a tap is welcome, OfferedButton finds what to tap, and CollectChest and OpenList lead on
 * to the next chapter. Where it doesn't matter how a room was finished, a test writes the state
 * straight into DecorationModel. Relaunch then separates what was saved from what was only in
 * memory.
 */
#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "map/decoration/decorating/decoration_operation_panel.h"
#include "map/decoration/decoration_model.h"
#include "map/decoration/room/map_decoration_bg_panel.h"
#include "player/data/player_data_component.h"
#include "player/records/player_behavior_model.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

constexpr int kChapters = Constant::GameConfig::MaxDecorationArea;
// 134,217,728 bytes. Settle compares the total with it on each turn and OpenList once the list is
// up, so textures that pile up from chapter to chapter show in the long playthrough.
constexpr size_t kTextureBudget = 128 << 20;

class Decorating : public GameTest {
 protected:
  explicit Decorating(FirstGuide guide = FirstGuide::Skipped) : GameTest({}, guide) {}

  static DecorationModel& Model() { return DecorationModel::Instance(); }
  static PlayerDataComponent& Player() { return *GameManager::PlayerData; }
  // Settle asks whether the panel is visible before it uses this pointer; do the same wherever the
  // panel may not be open.
  static DecorationOperationPanel* Panel() { return GameManager::UI->GetUIForm<DecorationOperationPanel>(); }

  // Adds the difference, so the player holds exactly this many stars whatever the profile began
  // with: with 3 in hand and 10 wanted it adds 7, with 0 wanted it adds -3. The guide is recorded
  // as done before the home screen is reached.
  void StartPastTheGuides(int stars) {
    driver.Launch();
    driver.RunFrames(5);
    PlayerBehaviorModel::Instance().RecordHelpSecondGuide();
    Player().AddItemNum(TotalItemData::Star, stars - Player().StarNum());
    GoHome();
    driver.Wait(2);
  }
  void Relaunch() {
    driver.Restart();
    driver.Launch();
    GoHome();
  }
  // Fills the slots, counted from 0, with choice 1 and no taps. The reward flag is left alone, so
  // the chapter's chest still waits unless the test also calls SetTargetAreaGetReward.
  static void FinishRoom(int chapter) {
    for (int slot = 0; slot < Model().GetTargetAreaMaxDecorationCount(chapter); ++slot) {
      Model().SetDecorationType(chapter, slot, 1);
    }
  }
  // Adds up the coin entries, since a chest lists several prizes; one without coins gives 0.
  static int CoinsIn(int chapter) {
    int coins = 0;
    for (const ItemData& prize : DTDecorateArea::Get().GetChest(chapter)) {
      if (prize.type == TotalItemData::Coin) coins += prize.num;
    }
    return coins;
  }

  /// Reads any story to its end, until the screen takes taps again or the chapter is celebrated.
  void Settle() {
    // Sixty turns of half a second allow 30 seconds in all before the throw below.
    for (int turn = 0; turn < 60; ++turn) {
      driver.Wait(0.5f);
      EXPECT_LT(Texture::TotalBytes(), kTextureBudget);
      // Asked before the panel's state, so a finished chapter returns at once and the story button
      // isn't tapped under the celebration.
      if (driver.IsVisible("DecorationAreaCompleteMenu")) return;
      if (driver.IsVisible("DecorationOperationPanel") && !Panel()->InAnim()) return;
      if (driver.FindVisible("Next_Btn")) driver.Tap("Next_Btn");
    }
    // An exception ends the whole test, where a failed ASSERT would only leave this helper and let
    // the caller tap on.
    throw std::runtime_error("the decorating screen stays busy");
  }
  // Gives the lowest slot on show: with UnlockBtn2 and UnlockBtn5 both visible, UnlockBtn2. Call
  // Settle first, because it throws when no button is visible.
  std::string OfferedButton() {
    for (int slot = 0; slot < 11; ++slot) {
      if (std::string id = fmt::format("UnlockBtn{}", slot); driver.FindVisible(id)) return id;
    }
    throw std::runtime_error("no item is on offer");
  }
  // The celebration must already have been dismissed. The end is read from the model's flag and
  // not from the reward panel, so the caller goes on only when the whole sequence is over.
  void CollectChest() {
    driver.Until("DecorationChestRewardPanel");
    driver.Wait(3.5f);
    driver.Tap(Vec2(540, 300));
    ASSERT_TRUE(driver.RunUntil([] { return !Model().inAreaCompleteAnim; }));
    driver.Wait(1);
  }
  // The long wait gives the list time to move on to the next chapter, which callers read or tap
  // straight afterwards.
  void OpenList() {
    driver.Tap("NewStory_Btn");
    driver.Until("DecorationViewPanel");
    driver.Wait(5);
    EXPECT_LT(Texture::TotalBytes(), kTextureBudget);
  }
  /// A button on the card with this title.
  void TapCard(int chapter, std::string_view button) {
    // The cards use the same button names, so the title picks the card. The whole text is
    // compared, so "Chapter 1" doesn't match "Chapter 12". The card is two parents above its
    // title, and the button is looked up from there.
    for (Text* title : Node::Root()->GetComponentsInChildren<Text>()) {
      if (title->GetText() != fmt::format("Chapter {}", chapter)) continue;
      return driver.Tap(Screen::CanvasToPixel(title->GetNode()->Parent()->Parent()->Find(button)->CanvasPosition()));
    }
    throw std::runtime_error("the card is out of sight");
  }
  // Full alpha is required, so a piece that is still fading in or out counts as not shown.
  static bool RoomShows(std::string_view part) {
    const Node* found = MapDecorationBGPanel::Find()->GetNode()->Find(part);
    return found && found->ActiveInHierarchy() && found->alpha == 1;
  }
};

TEST_F(Decorating, EveryChapterByTapsGivesEachChestOnce) {
  driver.Launch();
  int price = 0;
  // Exactly the price of all items together, so that the 0 stars expected at the end prove that
  // each was paid for and none twice.
  for (const DecorateItem& item : DTDecorateItem::Get().decorateItem) price += item.Cost;
  StartPastTheGuides(price);
  int coins = Player().CoinNum();
  Press("Help_Btn");
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    SCOPED_TRACE(chapter);
    Settle();
    for (int done = 1; done <= Model().GetTargetAreaMaxDecorationCount(chapter); ++done) {
      driver.Tap(OfferedButton());
      Settle();
      ASSERT_EQ(Model().GetTargetAreaFinishedDecorationCount(chapter), done);
    }
    driver.Until("DecorationAreaCompleteMenu");
    // Odd chapters close the celebration with a tap and even ones with the back key, so both ways
    // have to lead to the chest.
    chapter % 2 ? driver.Tap("bgButton") : driver.Back();
    CollectChest();
    // The expected sum grows by one chest per chapter, so a chest paid twice or not at all fails
    // at its own chapter.
    EXPECT_EQ(Player().CoinNum(), coins += CoinsIn(chapter));
    OpenList();
    if (chapter < kChapters) TapCard(chapter + 1, "helpButton");
  }
  EXPECT_EQ(Player().StarNum(), 0);
  EXPECT_EQ(Model().DecorationAreaID(), kChapters);
  driver.Back();
  Relaunch();
  EXPECT_EQ(Player().CoinNum(), coins);
  EXPECT_FALSE(driver.IsVisible("DecorationAreaCompleteMenu"));
}

struct DecoratingAsANewPlayer : Decorating {
  DecoratingAsANewPlayer() : Decorating(FirstGuide::Shown) {}
};

TEST_F(DecoratingAsANewPlayer, IsGuidedToTheFirstItemAndCannotBackOutOfTheGuide) {
  GoHome();
  driver.Until("CommonGuideMenu");
  Press("Help_Btn");
  driver.Until("StoryPanel");
  // Back is pressed once during the story and once under the finger; the guide has to outlast
  // both.
  driver.Back();
  driver.Until("FingerGuideMenu");
  driver.Wait(0.5f);
  driver.Back();
  driver.Wait(0.5f);
  ASSERT_TRUE(driver.IsVisible("FingerGuideMenu"));
  driver.Tap(OfferedButton());
  Settle();
  EXPECT_EQ(Model().GetOperatingAreaFinishDecortionCount(), 1);
  // Nothing may be left queued once the guided item is placed.
  EXPECT_EQ(GameManager::Process->Count(), 0);
  driver.Wait(6);
  EXPECT_TRUE(Panel()->GetNode()->Find("idleFinger")->ChildCount() > 0);

  // Coming back to the screen must not play the opening story again.
  Press("closeBtn");
  Press("Help_Btn");
  EXPECT_FALSE(driver.IsVisible("StoryPanel"));
}

TEST_F(Decorating, AnItemIsSavedWithItsPriceAndABusyScreenSellsNoOther) {
  StartPastTheGuides(10);
  Press("Help_Btn");
  Settle();
  const std::string button = OfferedButton();
  driver.Tap(button);
  driver.Wait(0.2f);
  // The first purchase is still being shown 0.2 seconds after its tap, so neither this second tap
  // nor the back key may have an effect.
  driver.Tap(button);
  driver.Back();
  driver.Wait(0.1f);
  EXPECT_TRUE(driver.IsVisible("DecorationOperationPanel"));
  Relaunch();
  // One star of the 10 is gone, so only the first tap bought. The relaunch came in the middle of
  // the change, yet both the price and the item were kept.
  EXPECT_EQ(Player().StarNum(), 9);
  EXPECT_TRUE(RoomShows("Area1_1_4"));
}

TEST_F(Decorating, AnItemOnOfferShinesWithAWarmSweepThatPulsesFromFullToSixTenths) {
  StartPastTheGuides(10);
  Press("Help_Btn");
  Settle();
  const Node* room = GameManager::UI->GetUIForm<MapDecorationBGPanel>()->GetNode();
  // Each pair starts at the wrong end of its range, so the first sample replaces both values.
  float strongest = 0, weakest = 1, least = 1, most = 0;
  bool warm = true;
  for (int frame = 0; frame < 150; ++frame) {
    driver.RunFrames(1);
    for (const Picture* picture : room->GetComponentsInChildren<Picture>()) {
      const Material& shine = picture->material;
      if (shine.shading != Shading::Highlight) continue;
      // A warm light lifts every channel; a red one would leave green and blue behind.
      warm &= shine.color.g >= 0.85f * shine.color.r && shine.color.b >= 0.6f * shine.color.r;
      strongest = std::max(strongest, shine.color.a), weakest = std::min(weakest, shine.color.a);
      least = std::min(least, shine.amount), most = std::max(most, shine.amount);
    }
  }
  // Fails if no picture shone during the 150 frames, and keeps the division below from dividing by
  // zero.
  ASSERT_GT(strongest, 0);
  EXPECT_TRUE(warm);
  // The ratio is compared because the full strength itself is not fixed here: a peak of 0.5 would
  // need a low of 0.3.
  EXPECT_NEAR(weakest / strongest, 0.6f, 0.02f);
  EXPECT_LT(least, 0.1f) << "the band starts before the item";
  EXPECT_GT(most, 0.9f) << "and crosses all of it";
}

// The pictures and windows that a room is remembered by stand clear of the entrances down the home screen's sides.
TEST_F(Decorating, AFinishedRoomsPicturesAndWindowsStandClearOfTheSideEntrances) {
  // Written before the launch, so the game already starts at this level.
  Do(R"(pref Player.LevelModelData {"Level": 120})");
  driver.Launch();
  driver.RunFrames(5);
  // What each room is remembered by: its windows, pictures, mirrors, fireplace, balloons; by chapter.
  const std::vector<std::vector<const char*>> focal = {{"Area1_1_3", "Area1_1_4", "Area1_1_5"},
                                                       {"Area2_1_3"},
                                                       {"Area3_1_3", "Area3_1_9"},
                                                       {"Area4_1_4"},
                                                       {"Area5_1_3", "Area5_1_5"},
                                                       {"Area6_1_3"},
                                                       {"Area7_1_3", "Area7_1_4"},
                                                       {"Area8_1_3"},
                                                       {"Area9_1_4"},
                                                       {"Area10_1_3", "Area10_1_4"},
                                                       {"Area11_1_3"},
                                                       {"Area12_1_7", "Area12_1_9"}};
  for (int chapter = 1; chapter <= int(focal.size()); ++chapter) {
    FinishRoom(chapter);
    // With the chest marked as taken, the celebration has no reason to cover the home screen that
    // is measured below.
    Model().SetTargetAreaGetReward(chapter, true);
    Model().SetDecorationAreaID(chapter);
    Model().SetDecorationOperatingAreaID(chapter);
    Relaunch();
    Do("home");
    driver.Wait(2);
    const Node* home = GameManager::UI->GetUIForm("MapTopPanelManager")->GetNode();
    for (const char* piece : focal[chapter - 1]) {
      const Node* shown = MapDecorationBGPanel::Find()->GetNode()->Find(piece);
      ASSERT_TRUE(shown) << piece;
      const Rect art = shown->CanvasRect();
      int entrances = 0;
      for (const char* side : {"LeftTrans", "RightTrans"}) {
        ASSERT_TRUE(home->Find(side)) << side;
        for (const Node* entrance : home->Find(side)->Children()) {
          if (!entrance->ActiveInHierarchy()) continue;
          ++entrances;
          const Rect both = art.Intersect(entrance->CanvasRect());
          // Two areas overlap only if their intersection has both width and height; sharing an
          // edge, say 40 by 0, is still clear.
          EXPECT_TRUE(both.Size().x <= 0 || both.Size().y <= 0) << piece << " under " << entrance->Path();
        }
      }
      // Without this count the test would pass on a home screen that shows no entrances at all.
      EXPECT_GE(entrances, 6) << "the home screen at level 120 has entrances down both sides";
    }
  }
}

TEST_F(Decorating, AChangeCutShortByALevelIsFinishedOnReturn) {
  StartPastTheGuides(10);
  Model().SetDecorationType(1, 3, 1);
  Press("Help_Btn");
  Settle();
  driver.Tap("UnlockBtn0");
  // Long enough for the change to be under way when the level takes over.
  driver.Wait(2);
  Do("level 1");
  GameManager::UI->ShowUIForm<MapDecorationBGPanel>();
  driver.Wait(0.2f);
  // The new piece must be at full alpha and the old one not, so a fade left halfway fails one of
  // the two.
  EXPECT_TRUE(RoomShows("Area1_1_1"));
  EXPECT_FALSE(RoomShows("Area1_0_1"));
}

TEST_F(Decorating, AChestSurvivesQuittingAtAnyPointAndIsGivenOnce) {
  StartPastTheGuides(0);
  const int coins = Player().CoinNum() + CoinsIn(1);
  FinishRoom(1);
  for (int launch = 0; launch < 2; ++launch) {
    // Twice the game is closed with the celebration open and the chest untouched; it has to come
    // up again each time.
    Relaunch();
    driver.Until("DecorationAreaCompleteMenu");
  }
  driver.Tap("bgButton");
  // Stops as soon as the reward is marked as given, before the reward panel is tapped. The coins
  // must be saved by then, since the celebration won't return to pay them.
  ASSERT_TRUE(driver.RunUntil([] { return Model().GetTargetAreaGetReward(1); }, 1));
  Relaunch();
  EXPECT_FALSE(driver.IsVisible("DecorationAreaCompleteMenu"));
  EXPECT_EQ(Player().CoinNum(), coins);

  Press("NewStory_Btn");
  // Cuts off the move to chapter 2 just after the list was asked for; opening the list again has
  // to complete it.
  Relaunch();
  OpenList();
  EXPECT_EQ(Model().DecorationAreaID(), 2);
}

TEST_F(Decorating, TheListNeverMovesOnFromAChestThatIsStillWaiting) {
  StartPastTheGuides(0);
  FinishRoom(1);
  GameManager::UI->ShowUIForm("DecorationViewPanel");
  // Longer than the wait in OpenList, so the list has had its chance to move on.
  driver.Wait(6);
  EXPECT_EQ(Model().DecorationAreaID(), 1);
  driver.Back();
  Relaunch();
  Press("bgButton");
  CollectChest();
  EXPECT_EQ(GameManager::Process->Count(), 0);
}

TEST_F(Decorating, ViewingAFinishedRoomLeavesTheButtonsWhereTheyWere) {
  StartPastTheGuides(0);
  FinishRoom(1);
  Model().SetTargetAreaGetReward(1, true);
  Model().SetDecorationAreaID(2);
  Model().SetDecorationOperatingAreaID(2);
  driver.Wait(0.5f);
  Press("Help_Btn");
  Settle();
  const std::string button = OfferedButton();
  const Vec2 place = driver.FindVisible(button)->CanvasPosition();

  Press("chooseChapterBtn");
  // The list opens at chapter 2; TapCard throws unless the card for chapter 1 has been brought
  // into sight.
  driver.Drag({540, 1500}, {540, 1000});
  driver.Wait(2);
  TapCard(1, "viewButton");
  driver.Until("DecorationViewFinishedAreaPanel");
  EXPECT_TRUE(RoomShows("Area1_1_1"));
  driver.Back();
  driver.Back();
  driver.Wait(0.5f);
  // The room being decorated is back in place of the one that was viewed.
  EXPECT_TRUE(RoomShows("Area2_0_1"));
  ASSERT_TRUE(driver.FindVisible(button));
  EXPECT_LT(glm::distance(driver.FindVisible(button)->CanvasPosition(), place), 1);

  Press("chooseChapterBtn");
  TapCard(2, "helpButton");
  Settle();
  Press("closeBtn");
  EXPECT_TRUE(driver.IsVisible("MapTopPanelManager"));
}

TEST_F(Decorating, SomeoneSpeaksAfterAMinuteAlone) {
  StartPastTheGuides(0);
  const auto speaks = [this] { return driver.FindVisible("talkText") != nullptr; };
  // Together the two lines put the first words between 50 and 65 seconds after the start: silence
  // first, then speech within 15 more.
  EXPECT_FALSE(driver.RunUntil(speaks, 50));
  EXPECT_TRUE(driver.RunUntil(speaks, 15));
}

}  // namespace
}  // namespace pellor
