/*
 * Feeds the board random taps, keys and pauses, and after each frame compares what is on screen
 * and in the purse with the rules. The test keeps its own books of coins, stars and level, and
 * changes them only for events the game has recorded, so an unrecorded payment or a double one
 * shows as a difference. After every round the game is left alone and must come to rest in a
 * playable state. When no attempt is open, the next frame enters a level and starts new books.
 */
#include <map>
#include <set>

#include "board/rules/hint_choice.h"
#include "board/tables/level_tables.h"
#include "drive/survey.h"
#include "engine/core/application.h"
#include "engine/scene/screen.h"
#include "support/board_fixture.h"

namespace pellor {
namespace {

constexpr int kRounds = 8;
// Eight rounds of 600 frames make 4800 random frames for each parameter.
constexpr int kFramesPerRound = 600;
constexpr std::array kPopupButtons{"Claim_Btn",    "Buy_Btn",  "Close_Btn", "Back_Btn", "TryAgain_Btn",
                                   "Continue_Btn", "Quit_Btn", "Exit_Btn",  "Home_Btn"};

/// Plays with up to a tap a frame, and audits the tiles and the purse after every one. The parameter is the first level
/// and the seed.
class RandomPlay : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  // One parameter seeds both the game and the random moves, so a failing run can be repeated. Ads
  // are set to fail, and AuditPurse has no entry for coins from an ad.
  RandomPlay() : BoardTest({.seed = static_cast<uint64_t>(GetParam())}) { driver.Set("ads.load", "fail"); }

  void EnterAndOpenTheBooks(int level) {
    EnterLevel(driver, level);
    Player().AddItemNum(TotalItemData::Coin, 100'000);
    // Counted after the gift of coins, and the events are cleared last: anything recorded while
    // entering is already in these totals and would otherwise be booked twice.
    coins = Count(TotalItemData::Coin);
    stars = Count(TotalItemData::Star);
    nowLevel = level;
    driver.events.clear();
  }

  // Press and release come in the same frame, which makes a tap.
  static void Touch(Vec2 pixel) {
    Input::Instance().Press(pixel);
    Input::Instance().Release();
  }
  // A button that isn't on screen gives null, and the move is simply lost.
  static void Touch(const Node* node) {
    if (node) Touch(Screen::CanvasToPixel(node->CanvasPosition()));
  }

  void Act(const Attempt& attempt) {
    // Below 6 is the back key, 6 and 7 a trip to the background, 8 to 59 a prop. From 60 on, a
    // popup takes every tap. Without one, 60 to 119 hits a random point, 120 to 199 the holding
    // row, and the rest follows the hint.
    const int roll = random.Range(0, 1000);
    const bool underPopup = GameManager::UI->TopForm(UIFormType::PopupUI) || driver.FindVisible("Claim_Btn");
    if (roll < 6) return Input::Instance().PressKey(Key::Back);
    if (roll < 8) {
      Application::Instance().SetInBackground(true);
      return Application::Instance().SetInBackground(false);
    }
    if (roll < 60) {
      const PropInfo& prop = *random.Pick(kAllProps);
      // Compared by address, as kAllProps holds pointers. The extra slot has a button of its own;
      // the others are named after their item.
      return Touch(driver.FindVisible(&prop == &kExtraSlot ? "AddOneTile_Btn" : prop.item.ToString()));
    }
    if (underPopup) return Touch(driver.FindVisible(random.Pick(kPopupButtons)));
    if (roll < 120) return Touch(Vec2(random.Range(0, 1080), random.Range(0, 1920)));

    std::vector<TileId> choices = ChooseHintTiles(attempt.State());
    // Without a hint any uncovered tile will do, and without those the holding row. If that is
    // empty too, nothing is tapped.
    if (choices.empty()) choices = attempt.State().UncoveredTiles();
    if (roll < 200 || choices.empty()) choices = attempt.State().GetHoldingRow().TopTiles();
    if (!choices.empty()) Touch(attempt.tiles.NodeOf(random.Pick(choices)));
  }

  static void AuditTiles(const Attempt& attempt) {
    const BoardState& board = attempt.State();
    const BoardStage& stage = attempt.tiles.Stage();
    // Indexed by the value of PellorPosType, so the order here has to match the enum.
    const std::array<const Node*, 3> parents{stage.PellorParent.Get(), stage.BackParent.Get(),
                                             stage.ChooseParent.Get()};
    std::map<int, int> left;
    std::set<const TileItem*> views;
    for (TileId tile = 0; tile < board.TotalCount(); ++tile) {
      const TileItem* view = attempt.tiles.View(tile).Get();
      const std::optional<PellorPosType> place = board.PlaceOf(tile);
      ASSERT_EQ(view != nullptr, place.has_value());
      if (!view) continue;
      ++left[board.KindOf(tile)];
      views.insert(view);
      ASSERT_EQ(view->GetNode()->Parent(), parents[static_cast<int>(*place)]);
      ASSERT_EQ(view->GetData().TileID, board.KindOf(tile));
      ASSERT_FALSE(view->IsClickable() && (board.IsCovered(tile) || place == PellorPosType::Choose));
    }
    // Tiles leave only in complete matches, so what is left of each kind must still divide evenly.
    for (const auto& [kind, count] : left) ASSERT_EQ(count % kMatchSize, 0);
    // A set counts a view once, so two tiles sharing one view would make the sum too small.
    ASSERT_EQ(std::ssize(views), board.BoardCount() + board.GetHoldingRow().Size() + board.GetRack().Size());
    ASSERT_LE(board.GetRack().Used(), board.GetRack().places);
  }

  /// Every coin and star that came or went has its event, and no event comes where it must not.
  void AuditPurse(const Attempt& attempt, bool hadExtraSlot, bool wasFull) {
    // Takes the events and leaves an empty array, so each one is booked exactly once.
    for (const Json& event : std::exchange(driver.events, Json::array())) {
      const int propId = event["params"].is_object() ? event["params"].value("PropID", 0) : 0;
      ASSERT_FALSE(propId == kExtraSlot.item.ID && hadExtraSlot);
      for (const PropInfo* prop : kAllProps) {
        if (event["name"] == "Level_Prop_Purchase" && prop->item.ID == propId) coins -= prop->price;
      }
      if (event["name"] == "Level_Buy_Continue") {
        ASSERT_TRUE(wasFull);
        coins -= 900;
      }
      if (event["name"] == "Level_Win") {
        ASSERT_TRUE(attempt.State().IsCleared());
        // The reward is that of the level just won; the level moves on only afterwards. Winning
        // level 5 pays for 5 and leaves nowLevel at 6.
        coins += DTLevelUtil::GetLevelType(nowLevel++).CoinNum;
        ++stars;
      }
    }
    ASSERT_EQ(Count(TotalItemData::Coin), coins);
    ASSERT_EQ(Count(TotalItemData::Star), stars);
    ASSERT_EQ(Player().NowLevel(), nowLevel);
  }

  void PlayOneFrame() {
    if (!OpenAttempt()) EnterAndOpenTheBooks(Player().NowLevel());
    const Ref<Attempt> attempt = OpenAttempt();
    // Both are read before the move, because the move itself may add the slot or empty the rack.
    const bool hadExtraSlot = attempt->data.IsUseAddSkill;
    const bool wasFull = attempt->State().GetRack().IsFull();
    Act(*attempt);
    driver.RunFrames();
    // The attempt may end during the frame. Its events then stay in the list until the next audit,
    // or until new books clear them.
    if (!attempt) return;
    AuditTiles(*attempt);
    AuditPurse(*attempt, hadExtraSlot, wasFull);
  }

  /// Left alone, everything comes to rest where it belongs and the player can go on.
  void ExpectNotStuck() {
    driver.Wait(5);
    const Attempt* attempt = OpenAttempt();
    if (!attempt) return;
    const BoardState& board = attempt->State();
    ASSERT_FALSE(attempt->IsWon() || board.IsCleared());
    ASSERT_TRUE(attempt->gate.IsOpen());
    ASSERT_EQ(board.GetRack().Size(), board.GetRack().Used());
    ASSERT_EQ(Panel().GetNode()->GetComponentsInChildren<TileItem>().size(), board.Remaining());
    if (driver.IsVisible("CommonGuideMenu")) {
      ASSERT_TRUE(attempt->gate.guided->interactable);
    }
    for (const TileId tile : board.BoardTiles()) {
      // Stricter than AuditTiles, which lets an uncovered tile be unclickable for a while: at
      // rest, every uncovered tile must be clickable.
      ASSERT_EQ(attempt->tiles.View(tile)->IsClickable(), !board.IsCovered(tile));
      ASSERT_LT(glm::distance(attempt->tiles.NodeOf(tile)->LocalPosition(), board.SlotOf(tile)->position), 0.1f);
    }
    for (int place = 0; const TileId tile : board.GetRack().Tiles()) {
      const Vec2 expected = attempt->tiles.Stage().GetChoosePos(place++);
      ASSERT_LT(glm::distance(attempt->tiles.NodeOf(tile)->LocalPosition(), expected), 0.1f);
    }
    // These events span five seconds and can't be matched to one move, so the arguments are chosen
    // such that neither the extra slot nor a continue is refused.
    AuditPurse(*attempt, false, true);
  }

  Random random{static_cast<uint64_t>(GetParam())};
  int coins = 0;
  int stars = 0;
  int nowLevel = 0;
};

TEST_P(RandomPlay, NeverLosesATilePaysTwiceOrSticks) {
  EnterAndOpenTheBooks(GetParam());
  for (int round = 0; round < kRounds; ++round) {
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      // An ASSERT in a helper only leaves that helper; this wrapper ends the whole test at the
      // first failure and names the frame.
      ASSERT_NO_FATAL_FAILURE(PlayOneFrame()) << "round " << round << ", frame " << frame;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectNotStuck()) << "after round " << round;
  }
}

// Each value is the level to start from as well as the seed.
INSTANTIATE_TEST_SUITE_P(Board, RandomPlay, testing::Values(1, 5, 6, 9, 13, 23, 74, 580));

}  // namespace
}  // namespace pellor
