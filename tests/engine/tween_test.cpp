/*
 * Runs tweens and skeleton clips on a live node for a stretch of engine time, then checks where
 * the node stands. Tests start something on the fixture's node, step with RunSeconds or RunFrames
 * and read the fields back. Callbacks write to a shared trace as they fire, so one list proves
 * both their order and that none ran unasked.
 */
#include "engine/tween/tween.h"

#include "engine/animation/skeleton.h"
#include "engine/core/enum_names.h"
#include "engine/layout/layouts.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace pellor {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  // Nothing is recorded until the returned action runs. It captures this, so it must not outlive
  // the fixture.
  Action Note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }

  Node* node = Node::Root()->CreateChild("target");
  std::vector<std::string> trace;
};

TEST(Ease, EveryCurveIsUnbroken) {
  for (const Ease ease : EnumValues<Ease>()) {
    // The first step also evaluates at -0.001, just before the curve starts.
    for (float t = 0; t <= 1.001f; t += 0.001f) {
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t - 0.001f), 0.02f) << EnumName(ease) << " at " << t;
    }
  }
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsOnceTheDelayIsOver) {
  Tween(node)
      .MoveXTo(100, 1)
      .SetRelative()
      .SetDelay(0.5f)
      .OnComplete(node, Note("complete"))
      .OnKill(node, Note("kill"));
  RunSeconds(0.25f);
  node->anchoredPosition = {10, 7};
  RunSeconds(0.75f);
  // Half a second after the delay the default ease has covered three quarters: 10 + 0.75 * 100 =
  // 85.
  EXPECT_THAT(node->anchoredPosition, IsNear(Vec2(85, 7)));
  RunSeconds(0.5f);
  EXPECT_EQ(node->anchoredPosition, Vec2(110, 7));
  EXPECT_THAT(trace, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, KillingStopsShortAndCompletingJumpsToTheEnd) {
  Tween(node).RotateTo(720, 1).SetEase(Ease::Linear).OnComplete(node, Note("never"));
  RunSeconds(0.75f);
  Tween(node).Kill();
  Tween(node).ScaleThrough({{3, 1}, {2, 1}}).OnComplete(node, Note("complete"));
  Tween(node).Complete();
  RunSeconds(2);
  // Killed at 0.75 of 720, the node stays at 540, which normalizes to 180.
  EXPECT_NEAR(node->NormalizedRotation(), 180, 0.1f);
  EXPECT_EQ(node->scale, Vec2(2));
  EXPECT_THAT(trace, ElementsAre("complete"));
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
  for (const auto& [type, expected] :
       {std::pair(LoopType::Restart, 25.0f), {LoopType::Yoyo, 75}, {LoopType::Incremental, 125}}) {
    node->rotation = 0;
    Tween(node).RotateTo(100, 1).SetEase(Ease::Linear).SetLoops(kForever, type);
    // A quarter into the second pass, Restart gives 25, Yoyo 100 - 25 and Incremental 100 + 25.
    RunSeconds(1.25f);
    EXPECT_NEAR(node->rotation, expected, 0.1f) << EnumName(type);
    Tween(node).Kill();
  }
}

TEST_F(TweenTest, ALoopingSequenceRewindsItsPartsAndSkipsNoCallback) {
  Tween tween(node);
  tween.Sequence()
      .Append(tween.MoveXTo(100, 0.5f))
      .Join(tween.FadeTo(0, 0.25f))
      .AppendCallback(node, Note("middle"))
      .Append(tween.MoveYTo(50, 0.5f))
      .AppendCallback(node, Note("end"))
      .SetLoops(2)
      .OnComplete(node, Note("complete"));
  RunSeconds(1.25f);
  // A pass lasts one second, so the second is 0.25 s in: x is at 75 again and y has been rewound
  // to 0.
  EXPECT_THAT(node->anchoredPosition, IsNear(Vec2(75, 0)));
  RunSeconds(1);
  EXPECT_EQ(node->anchoredPosition, Vec2(100, 50));
  EXPECT_THAT(trace, ElementsAre("middle", "end", "middle", "end", "complete"));
}

TEST_F(TweenTest, OverlappingPunchesLeaveTheScaleAsItWas) {
  for (int punch = 0; punch < 5; ++punch) {
    Tween(node).PunchScale(0.3f, 0.2f);
    RunFrames(4);
    EXPECT_GT(node->scale.x, 1.1f);
  }
  RunSeconds(1);
  // Exact, since a punch that took an already punched scale for its rest would leave a remainder.
  EXPECT_EQ(node->scale, Vec2(1));
}

TEST_F(TweenTest, ASkeletonPlaysQueuesAndCompletesItsClips) {
  auto* skeleton = Layouts::InstantiateText("test", R"(<Skeleton><Node id="arm" pos="10 0"/>
      <clip name="reach"><track bone="arm" x="0:0 1:100" ease="Linear"/></clip>
      <clip name="idle"><track bone="arm" rotation="0:0 1:40" ease="Linear"/></clip></Skeleton>)",
                                            nullptr)
                       ->GetComponent<Skeleton>();
  const Node* arm = skeleton->GetNode()->Find("arm");
  skeleton->Play("reach", node, Note("reached"));
  skeleton->Queue("idle", true);
  RunSeconds(0.5f);
  EXPECT_THAT(arm->anchoredPosition, IsNear(Vec2(60, 0)));
  RunSeconds(2);
  // After reach ends at 1 s, idle loops for 1.5 s, which is 20 degrees into its second pass. It
  // has no x track, so x returns to the laid-out 10.
  EXPECT_EQ(arm->anchoredPosition.x, 10);
  EXPECT_NEAR(arm->rotation, 20, 1);

  // A missing clip still runs its callback, so whoever waits for it goes on.
  skeleton->Play("absent", node, Note("nothing hangs"));
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("reached", "nothing hangs"));
}

}  // namespace
}  // namespace pellor
