/*
 * Checks small widgets, collection helpers and curve maths, one behaviour to a test. Widget tests
 * build their subject from a line of layout XML, run frames or seconds so that layout and
 * animation can happen, and read the outcome from the nodes. The arc and collection tests work on
 * plain values and need no fixture. Some tests finish by checking that no error was logged, for
 * calls that must be tolerated silently.
 */
#include "engine/layout/layouts.h"
#include "engine/scene/screen.h"
#include "framework/localization/localization_component.h"
#include "platform/time/clock.h"
#include "player/items/item_display.h"
#include "support/framework_fixture.h"
#include "support/near.h"
#include "widgets/collections/collection_helper.h"
#include "widgets/collections/multi_key_dictionary.h"
#include "widgets/collections/order_dictionary.h"
#include "widgets/collections/store_data.h"
#include "widgets/curves/anim_curve.h"
#include "widgets/curves/line2_cir_arc_transformator.h"
#include "widgets/effects/object_shaker.h"
#include "widgets/effects/simple_slider.h"
#include "widgets/helpers/animation_extension.h"
#include "widgets/prompts/prompt_box.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {
namespace {

using testing::ElementsAre;

class WidgetTest : public FrameworkTest {
 protected:
  // The widget must sit on the XML's root element, since it is looked up on that node. Both Refs
  // end with the call, so the returned reference keeps nothing alive by itself.
  template <class Widget>
  static Widget& Build(std::string_view xml) {
    const Ref<Node> node = Layouts::InstantiateText("test", xml, nullptr);
    return *Ref<Widget>(node->GetComponent<Widget>());
  }
};

TEST_F(WidgetTest, TimeLeftReadsInDaysHoursOrMinutes) {
  // From a full day on, minutes are dropped; 3600 is the first value with an hours field and 3599
  // the last without. 7509 is 2 * 3600 + 5 * 60 + 9. Time already past reads as zero.
  for (const auto& [seconds, text] :
       {std::pair(86400, "1d 00h"), {7509, "02:05:09"}, {3600, "01:00:00"}, {3599, "59:59"}, {-5, "00:00"}}) {
    EXPECT_EQ(FormatTimeLeft(TimeSpan::FromSeconds(seconds)), text);
  }
  GameManager::Localization->SetLanguage(Language::German);
  RunFrames(2);
  EXPECT_EQ(FormatTimeLeft(TimeSpan::FromSeconds(16 * 86400 + 11 * 3600)), "16d 11h") << "in every language";
}

TEST_F(WidgetTest, AClockThatIsAlreadyOverSaysSoOnceAndNotBeforeItsFirstUpdate) {
  auto& clock = Build<ClockBar>("<ClockBar/>");
  int notices = 0;
  // The handler itself sets the finished state, which the check on finishText at the end relies
  // on.
  clock.CountdownOver().Add(&clock, [&] {
    ++notices;
    clock.SetFinishState();
  });
  // The countdown ends at the moment it starts, yet the notice has to wait for an update.
  clock.StartCountdown(DateTime::Now());
  EXPECT_EQ(notices, 0);
  for (int update = 0; update < 100; ++update) clock.OnUpdate(kFrame, kFrame);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(clock.GetNode()->Find("finishText")->ActiveSelf());
}

TEST_F(WidgetTest, ASliderCapsItsCountAndIsFullWithATotalOfNothing) {
  auto& bar = Build<SimpleSlider>(R"(<Bar class="SimpleSlider"/>)");
  const Text& label = *bar.GetNode()->GetComponentInChildren<Text>();
  bar.DOValue(12, 10, 0.1f);
  RunSeconds(0.2f);
  EXPECT_EQ(label.GetText(), "10 / 10");
  // The cap touches only what is shown: the 12 is kept, and comes back on a refresh once exceeding
  // is allowed.
  bar.AllowExceedTotalNum = true;
  bar.Refresh();
  EXPECT_EQ(label.GetText(), "12 / 10");
  // 0 of 0 has no ratio, so the bar is expected to count as full.
  bar.DOValue(0, 0, 0.1f);
  RunSeconds(0.2f);
  EXPECT_EQ(bar.GetNode()->GetComponent<Slider>()->Value(), 1);
}

TEST_F(WidgetTest, HelpersForgiveASkeletonWithoutClipsAndAMissingLabel) {
  Skeleton& bare = *Node::Root()->CreateChild("Bare")->AddComponent<Skeleton>();
  AnimationExtension::SetToFirst(bare);
  AnimationExtension::SetToEnd(bare);
  VantorExtension::SetItemText(nullptr, 3, TotalItemData::Coin);
  RunFrames();
  EXPECT_EQ(bare.CurrentClip(), "");
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(WidgetTest, AShakerStartedWhileHiddenWaitsAndEndsAtRest) {
  auto& shaker = Build<ObjectShaker>(R"(<ObjectShaker active="false" pos="5 5" positionShake="60 0" loop="false"/>)");
  Node& node = *shaker.GetNode();
  shaker.OnInit();
  // Were the shake to run while hidden, these two seconds would use it up and the node would not
  // be moving below.
  RunSeconds(2);
  node.SetActive(true);
  // By now x is 50 of its 60 units away from 5, and y has not moved, as its shake is 0.
  RunFrames(3 + 12);
  EXPECT_THAT(node.anchoredPosition, IsNear(Vec2(55, 5)));
  RunSeconds(1.2f);
  // Compared exactly: a shake that ends must put back the starting position, not one close to it.
  EXPECT_EQ(node.anchoredPosition, Vec2(5, 5));
}

TEST_F(WidgetTest, ABubbleStandsOnTheSideAskedAndMayDieBeforeItsSecondLayout) {
  auto& prompt = Build<TextPromptBox>("<TextPromptBox/>");
  prompt.ShowPromptBox(PromptBoxShowDirection::Left, {0.25f, 0});
  RunSeconds(0.5f);
  const Rect box = prompt.GetNode()->Find("box")->CanvasRect();
  // The point at 0.25 world units is 240 on the canvas, and the box on its left ends centerOffset
  // short of it.
  EXPECT_THAT(box.max, IsNear(Vec2(240 - prompt.centerOffset, 95)));
  prompt.ShowPromptBox(PromptBoxShowDirection::Up, {0, 0});
  // Destroyed straight after being shown, so that whatever was put off to a later frame meets a
  // node that is gone.
  prompt.GetNode()->Destroy();
  RunSeconds(0.1f);
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(WidgetTest, ABubbleByTheScreenEdgeKeepsItsRimInsideAndItsPointerOnThePoint) {
  auto& prompt = Build<TextPromptBox>("<TextPromptBox/>");
  // The canvas runs from -540 to 540, so the point is 40 from the edge and the rim may reach 524
  // at most. A wide bubble centred on the point would stick out, so it has to shift while its
  // pointer stays.
  constexpr float kEdge = 540, kMargin = 16, kPoint = 500;
  for (const float side : {-1.0f, 1.0f}) {
    prompt.ShowPromptBox(PromptBoxShowDirection::Up, {side * kPoint / kWorldUnit, 0});
    RunSeconds(0.5f);
    const Rect rim = prompt.GetNode()->Find("box")->Children().front()->CanvasRect();
    EXPECT_GE(rim.min.x, -kEdge + kMargin - 0.5f) << side;
    EXPECT_LE(rim.max.x, kEdge - kMargin + 0.5f) << side;
    EXPECT_NEAR(prompt.GetNode()->Find("body/triangleDown")->CanvasPosition().x, side * kPoint, 0.5f) << side;
  }
}

TEST_F(WidgetTest, ABubbleSetAsideFromItsPointerKeepsThePointerOnItsStraightEdge) {
  auto& prompt = Build<TextPromptBox>("<TextPromptBox/>");
  prompt.triangelOffset = -400;
  prompt.ShowPromptBox(PromptBoxShowDirection::Down, {0, 0});
  RunSeconds(0.5f);
  const Rect rim = prompt.GetNode()->Find("box")->Children().front()->CanvasRect();
  const float pointer = prompt.GetNode()->Find("body/triangleUp")->CanvasPosition().x;
  EXPECT_NEAR(pointer, 0, 0.5f);
  // At least 77 units of rim must remain to the right of the pointer, or it would hang at the
  // box's very end.
  EXPECT_GE(rim.max.x - pointer, 77 - 0.5f);
  // Shows that the offset did move the box to the left; one centred on the pointer would pass the
  // checks above.
  EXPECT_LT(rim.Center().x, 0);
}

TEST(ArcMapping, PutsASegmentOnItsCircleAndSurvivesDegenerateOnes) {
  const Vec2 center{0, -100};
  // The centre is 100 below the line, so the radius is 100 and a length along the line becomes an
  // angle of length / 100: 0.5 radians for 50 and 2.5 for 250, well past a quarter turn.
  for (const float half : {50.0f, 250.0f}) {
    const Line2CirArcTransformator arc({-half, 0}, {half, 0}, center, {0, 0});
    EXPECT_THAT(arc.MapLinePoint({0, 0}), IsNear(Vec2(0)));
    EXPECT_THAT(arc.MapLinePoint({half, 0}),
                IsNear(center + 100.0f * Vec2(std::sin(half / 100), std::cos(half / 100))));
    EXPECT_NEAR(glm::distance(arc.MapLinePoint({-20, 0}), center), 100, 0.01f);
  }
  // A segment without length gives no direction to map along, so the point comes back unchanged.
  EXPECT_EQ(Line2CirArcTransformator({0, 0}, {0, 0}, center, {0, 0}).MapLinePoint({1, 2}), Vec2(1, 2));
  // Here two points on the arc are given, each 100 from the origin as 60 and 80 are the sides of a
  // right triangle. The line's start must land on the second.
  EXPECT_THAT(Line2CirArcTransformator({-1, 0}, {1, 0}, {60, 80}, {-60, 80}, 100, false).MapLinePoint({-1, 0}),
              IsNear(Vec2(-60, 80)));
}

TEST(Collections, KeepTheirOrderAndForgiveWhatIsAbsent) {
  OrderDictionary<int, char> rack;
  for (const auto& [key, value] : {std::pair(3, 'a'), {7, 'b'}, {5, 'c'}}) rack.Add(key, value);
  rack.Remove(7);
  // Added again, 7 goes to the end behind 5 and does not return to its old place.
  rack.Add(7, 'd');
  EXPECT_THROW(rack.Add(3, 'e'), std::invalid_argument);
  EXPECT_THAT(rack.ToDictionary(), ElementsAre(std::pair(3, 'a'), std::pair(5, 'c'), std::pair(7, 'd')));

  std::vector<int> list{1, 2};
  // After both calls 2 stands at index 4, zeros fill the gap and also replace the 2 at index 1,
  // and 9 stands where the 1 matched.
  CollectionHelper::Set(list, 4, 2, 0, true);
  CollectionHelper::Merge(list, 9, [](int value) { return value == 1; });
  EXPECT_THAT(list, ElementsAre(9, 0, 0, 0, 2));
  // A range that asks for too much is cut to what exists, here indices 3 and 4.
  EXPECT_THAT(CollectionHelper::TryGetRange(list, 3, 99), ElementsAre(0, 2));
  EXPECT_THAT(CollectionHelper::Load(list), ElementsAre(9, 2));

  MultiKeyDictionary<int, int, char> grid;
  EXPECT_FALSE(grid.IsContain(1, 2));
  // Makes the row for 1 without any entry, so that Add meets a row that exists but is empty.
  grid[1];
  grid.Add(1, 2, 'x');
  EXPECT_EQ(grid.Get(1, 2), 'x');
  EXPECT_EQ(StoreData::Create(1, 'b').Data.size(), 2);
  // Halfway through, 1 of 2, the eased share is 1 - 0.5 * 0.5 = 0.75, and 10 + 0.75 * (20 - 10) =
  // 17.5.
  EXPECT_EQ(AnimCurve::OutQuad(10, 20, 1, 2), 17.5f);
}

TEST_F(WidgetTest, FittersGrowToCoverTheirParentOrShrinkToFitItButNeverTheOtherWay) {
  struct Case {
    std::string_view fitter;
    Vec2 parent;
    float scale;
  };
  // The scene is 1080 x 2520. Covering takes the larger of the two ratios but at least 1, fitting
  // the smaller but at most 1: a parent of 1440 x 2520 gives 1.333 by its width, one of 1080 x
  // 1920 gives 0.762 by its height.
  for (const Case& fit : {Case{"GrowToCover", {1080, 2640}, 2640.0f / 2520},
                          {"GrowToCover", {1440, 2520}, 1440.0f / 1080},
                          {"GrowToCover", {1080, 1920}, 1},
                          {"ShrinkToFit", {1080, 1920}, 1920.0f / 2520},
                          {"ShrinkToFit", {1080, 2640}, 1}}) {
    SCOPED_TRACE(fmt::format("{} in {} x {}", fit.fitter, fit.parent.x, fit.parent.y));
    const Ref<Node> parent = Layouts::InstantiateText(
        "test",
        fmt::format(R"(<Node size="{} {}"><Node id="scene" class="{}" size="1080 2520"/></Node>)", fit.parent.x,
                    fit.parent.y, fit.fitter),
        nullptr);
    RunFrames(1);
    EXPECT_THAT(parent->Find("scene")->scale.x, testing::FloatNear(fit.scale, 1e-4f));
  }
}

}  // namespace
}  // namespace pellor
