/*
 * Shows guides, the mask, toasts and the side borders on the UI and taps at points of the canvas
 * to see what gets through. The fixture lays out two buttons and records the index of each one
 * that clicks. The tests open an overlay, let time pass for it to appear, tap, and then read
 * `clicks` or ask whether the form is still there. Positions are in canvas units with the origin
 * in the middle.
 */
#include "engine/layout/layouts.h"
#include "engine/scene/screen.h"
#include "framework/ui/game_ui_component.h"
#include "support/finger.h"
#include "support/framework_fixture.h"
#include "support/near.h"
#include "widgets/guides/common_guide_menu.h"
#include "widgets/guides/game_play_guide.h"
#include "widgets/guides/game_rule_line.h"
#include "widgets/overlays/fuzzy_boundary.h"
#include "widgets/overlays/global_mask_panel.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {
namespace {

class GuideTest : public FrameworkTest {
 protected:
  void SetUp() override {
    // The row puts its two buttons at x -190 and 190, the points that the tests tap.
    row = Layouts::InstantiateText("row", R"(<Row pos="0 -700"><Button/><Button/></Row>)",
                                   GameManager::UI->GetUIGroup("CenterUI")->GetNode());
    buttons = row->GetComponentsInChildren<DelayButton>();
    for (int index : {0, 1}) buttons[index]->OnInit(row, [this, index] { clicks.push_back(index); });
  }
  void Tap(Vec2 point) {
    TapAt(*engine, point);
    // Gives the delayed click time to arrive before the test looks at `clicks`.
    RunSeconds(0.1f);
  }

  Node* row = nullptr;
  std::vector<DelayButton*> buttons;
  std::vector<int> clicks;
};

TEST_F(GuideTest, OnlyTheLiftedButtonWorksAndItsTapEndsTheGuide) {
  CommonGuideMenuUtil::ShowSkillGuide(GuideType::Skill_Back, buttons[0]);
  RunSeconds(1);
  // The first button is lifted out of the row, yet the second must not slide into the gap.
  EXPECT_THAT(buttons[1]->GetNode()->CanvasPosition(), IsNear(Vec2(190, -700)));
  // This tap comes first, while the guide is still up, so it must leave no 1 in `clicks`.
  Tap({190, -700});
  Tap({-190, -700});
  EXPECT_THAT(clicks, testing::ElementsAre(0));
  EXPECT_FALSE(GameManager::UI->HasUIForm<CommonGuideMenu>());
  // The lifted button is back at its old index, and nothing that held its place remains in the
  // row.
  EXPECT_THAT(row->Children(), testing::ElementsAre(buttons[0]->GetNode(), buttons[1]->GetNode()));
}

TEST_F(GuideTest, AGuideHiddenAnyOtherWayGivesTheButtonBackAndStopsListening) {
  CommonGuideMenuUtil::ShowSkillGuide(GuideType::Skill_Grab, buttons[0]);
  RunSeconds(1);
  GameManager::UI->HideAllUIForm();
  RunSeconds(10);
  ASSERT_EQ(row->Child(0), buttons[0]->GetNode());
  EXPECT_THAT(row->Child(0)->CanvasPosition(), IsNear(Vec2(-190, -700)));

  GameManager::UI->ShowUIForm<CommonGuideMenu>();
  RunSeconds(1);
  // Fires the signal directly, without touch or delay. A listener left behind by the first guide
  // would close the second one here.
  buttons[0]->onClick.Emit();
  EXPECT_TRUE(GameManager::UI->HasUIForm<CommonGuideMenu>());
}

TEST_F(GuideTest, AHoleInTheDimmingLetsTouchesThrough) {
  // The hole lies over the second button, so the tap at -190 meets the dimming and just the one at
  // 190 clicks.
  GameManager::UI->ShowUIForm<CommonGuideMenu>(
      row, [this](CommonGuideMenu& guide) { guide.guideImage->OnInit(buttons[1]->GetNode()->WorldPosition(), 100); });
  RunSeconds(1);
  Tap({-190, -700});
  Tap({190, -700});
  EXPECT_THAT(clicks, testing::ElementsAre(1));
}

TEST_F(GuideTest, TheFirstLevelsHandNeedsThreeTilesAndLeavesAtATouch) {
  // Two tiles are one short of what the hand needs, so the form must be gone before the tap; with
  // three or six it must still be there after five seconds.
  for (const size_t tiles : {2, 3, 6}) {
    GameManager::UI->ShowUIForm<GamePlayGuide>(std::vector<Vec2>(tiles));
    RunSeconds(5);
    EXPECT_EQ(GameManager::UI->HasUIForm<GamePlayGuide>(), tiles >= 3);
    Tap({0, 0});
    EXPECT_FALSE(GameManager::UI->HasUIForm<GamePlayGuide>());
  }
}

TEST_F(GuideTest, TheFirstLevelsLineStaysOnScreenAndClearOfTheTilesAndTheHand) {
  // Both sides of the intersection must be positive, so rectangles that merely touch do not
  // overlap.
  const auto overlaps = [](const Rect& a, const Rect& b) {
    const Rect both = a.Intersect(b);
    return both.Size().x > 0 && both.Size().y > 0;
  };
  // A row in the middle leaves room above it; a row at the top does not.
  for (const float row : {0.2f, 0.8f}) {
    const std::vector<Vec2> points = {{-0.14f, row}, {0, row}, {0.14f, row - 0.14f}};
    GameManager::UI->ShowUIForm<GamePlayGuide>(points);
    GameManager::UI->ShowUIForm<GameRuleLine>(points);
    RunSeconds(0.5f);
    Node* guide = GameManager::UI->GetUIForm<GamePlayGuide>()->GetNode();
    const Rect tip = GameManager::UI->GetUIForm<GameRuleLine>()->GetNode()->Find("tip")->CanvasRect();
    // The intersection equals the tip only when the tip lies wholly inside the canvas.
    EXPECT_EQ(tip.Intersect(Screen::Canvas()), tip) << row;
    for (const Vec2 point : points) {
      // The points are in world units and the rectangles in canvas units. The box around each tile
      // is 134 by 144.
      const Vec2 canvas = point * kWorldUnit;
      EXPECT_FALSE(overlaps(tip, {canvas - Vec2(67, 72), canvas + Vec2(67, 72)})) << row;
    }
    // The hand moves, so one look would not do: eight looks 0.2 seconds apart span 1.4 seconds.
    for (int beat = 0; beat < 8; ++beat, RunSeconds(0.2f))
      EXPECT_FALSE(overlaps(tip, guide->Find("hand")->CanvasRect())) << row << " at beat " << beat;
    GameManager::UI->HideUIForm<GamePlayGuide>();
    GameManager::UI->HideUIForm<GameRuleLine>();
    // Lets both forms go before the next row opens them again.
    RunSeconds(0.5f);
  }
}

TEST_F(GuideTest, TheMaskSwallowsTapsAndYieldsToQuickOnesOnlyAfterThreeSeconds) {
  GameManager::UI->ShowUIForm<GlobalMaskPanel>();
  RunSeconds(0.5f);
  // Ten quick taps end about 1.5 seconds after the mask was shown, too early to close it.
  for (int tap = 0; tap < 10; ++tap) Tap({190, -700});
  // These taps run past the three seconds but come about two seconds apart, so they are not quick
  // enough either.
  for (int tap = 0; tap < 4; ++tap) {
    RunSeconds(2);
    Tap({190, -700});
  }
  EXPECT_TRUE(GameManager::UI->HasUIForm<GlobalMaskPanel>());
  EXPECT_TRUE(clicks.empty());
  // Now both conditions hold, and five quick taps are enough.
  for (int tap = 0; tap < 5; ++tap) Tap({0, 0});
  EXPECT_FALSE(GameManager::UI->HasUIForm<GlobalMaskPanel>());
}

// The second toast is shown at 1.2 seconds and must still be there at 2.4. It is gone 1.5 seconds
// after its own start, so a clock still running from the first toast would have ended it too soon.
TEST_F(GuideTest, ASecondToastStartsTheClockAgain) {
  for (int toast = 0; toast < 2; ++toast) {
    UIExtension::ShowWeakHint("Common.OK");
    RunSeconds(1.2f);
    EXPECT_TRUE(GameManager::UI->HasUIForm<WeakHintMenu>());
  }
  RunSeconds(0.3f);
  EXPECT_FALSE(GameManager::UI->HasUIForm<WeakHintMenu>());
}

TEST_F(GuideTest, TheSideBordersPaintNothingOverTheGame) {
  GameManager::UI->ShowUIForm<FuzzyBoundary>();
  RunSeconds(0.5f);
  const auto pictures = GameManager::UI->GetUIForm<FuzzyBoundary>()->GetNode()->GetComponentsInChildren<Picture>();
  ASSERT_FALSE(pictures.empty());
  // The reference-sized area around the origin, cut to the canvas where that is smaller.
  const Rect game = Screen::Canvas().Intersect({-kReferenceSize / 2.0f, kReferenceSize / 2.0f});
  for (const Picture* picture : pictures) {
    const Rect painted = picture->GetNode()->CanvasRect().Intersect(game);
    // A border may touch the game area: if the overlap is thinner than 0.01 in one direction,
    // nothing visible is painted.
    EXPECT_LT(std::min(painted.Size().x, painted.Size().y), 0.01f) << picture->GetNode()->Path();
  }
}

}  // namespace
}  // namespace pellor
