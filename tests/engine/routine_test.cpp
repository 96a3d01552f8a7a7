/*
 * Checks how routines, signals and enum names behave at their edges. The routine tests share a
 * fixture in which Outer awaits Inner and both note their steps in a trace. The action passed in
 * runs once the half second is over, so a test can cancel the owner or throw from inside; frames
 * are then run and the trace compared.
 */
#include "engine/core/routine.h"

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"
#include "support/engine_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class RoutineTest : public EngineTest {
 protected:
  // Taken by value, the action lives in the coroutine's frame across the wait.
  Routine Inner(Action midway) {
    trace.push_back("inner");
    co_await Seconds(0.5f);
    midway();
  }
  Routine Outer(Action midway) {
    co_await Inner(std::move(midway));
    trace.push_back("outer");
    co_await NextFrame();
    trace.push_back("end");
  }

  Scope scope;
  Trace trace;
};

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndOnTime) {
  Launch(scope, Outer([] {}));
  // Half a second takes exactly 30 frames here, so 29 leave Inner waiting.
  RunFrames(29);
  EXPECT_THAT(trace, ElementsAre("inner"));
  RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("inner", "outer"));
  RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("inner", "outer", "end"));
}

TEST_F(RoutineTest, AnOwnerEndedFromInsideItsRoutineRunsNothingMore) {
  Launch(scope, Outer([this] { scope.Cancel(); }));
  // Due in the same frame as the cancel, this shows that the scope's other work is dropped too.
  Delay(scope, 0.5f, [this] { trace.push_back("same frame"); });
  RunSeconds(1);
  EXPECT_THAT(trace, ElementsAre("inner"));
}

TEST_F(RoutineTest, AFailureEndsOnlyItsOwnRoutine) {
  ExpectError("A routine failed: boom");
  Launch(scope, Outer([] { throw std::runtime_error("boom"); }));
  Delay(scope, 0.5f, [this] { trace.push_back("other"); });
  RunSeconds(1);
  EXPECT_THAT(trace, ElementsAre("inner", "other"));
  EXPECT_THAT(log.errors, ElementsAre("A routine failed: boom"));
}

TEST(Signal, EmitsToThoseListeningAtTheStartWhoseOwnersStillLive) {
  Signal<> signal;
  Scope lasting, brief;
  Trace trace;
  signal.Add(lasting, [&] {
    // Set replaces both of lasting's listeners while the first is running. The other one still
    // hears this emit, the new one only the next.
    signal.Set(lasting, [&] { trace.push_back("rebound"); });
    brief.Cancel();
  });
  signal.Add(brief, [&] { trace.push_back("dead"); });
  signal.Add(lasting, [&] { trace.push_back("removed meanwhile"); });
  signal.Emit();
  signal.Emit();
  EXPECT_THAT(trace, ElementsAre("removed meanwhile", "rebound"));
}

TEST(EnumNames, FollowTheDeclaration) {
  enum class Sparse { First, Prop_Back = 16 };
  EXPECT_EQ(EnumName(Sparse::Prop_Back), "Prop_Back");
  EXPECT_EQ(EnumName(static_cast<Sparse>(3)), "");
  EXPECT_EQ(ParseEnum<Sparse>("First"), Sparse::First);
  EXPECT_EQ(ParseEnum<Sparse>(""), std::nullopt);
  EXPECT_EQ(TypeName<Scope>(), "Scope");
}

}  // namespace
}  // namespace pellor
