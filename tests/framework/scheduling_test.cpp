/*
 * Checks the order in which modules, events, delayed tasks, condition tasks and queued steps run.
 * Nearly all tests let actions append marks to one shared string, so a single comparison shows
 * what ran, in which order and what was left out. Several actions change the very list that is
 * being worked through, by adding, removing, clearing or throwing.
 */
#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/tasks/condition_trigger_task.h"
#include "framework/tasks/task_component.h"
#include "support/framework_fixture.h"

namespace pellor {
namespace {

class Scheduling : public FrameworkTest {
 protected:
  // The mark is captured by value, so the action can run long after this call; the fixture is
  // captured by pointer and must outlive it.
  Action Note(std::string mark) {
    return [this, mark] { trace += mark; };
  }

  std::string trace;
  EventComponent& events = *GameManager::Event;
  ProcessComponent& queue = *GameManager::Process;
  TaskComponent& tasks = *GameManager::Task;
};

// Rank and Mark make each instance a type of its own. That is needed because a second module of
// the same type is refused. The trace pointer must be set before the first update.
template <int Rank, char Mark>
struct TracingModule final : KestrumModule {
  int Priority() const override { return Rank; }
  void OnUpdate(float, float) override { *trace += Mark; }
  void Shutdown() override { *trace += Mark; }

  std::string* trace = nullptr;
};

TEST_F(Scheduling, ModulesRunByPriorityAndShutDownInReverse) {
  ExpectError("type 'EventComponent' is already exist");
  GameManager::Add<TracingModule<0, 'a'>>()->trace = &trace;
  GameManager::Add<TracingModule<0, 'b'>>()->trace = &trace;
  GameManager::Add<TracingModule<10, 'c'>>()->trace = &trace;
  GameManager::Add<EventComponent>();
  EXPECT_TRUE(log.Contains("type 'EventComponent' is already exist"));
  EXPECT_EQ(GameManager::GetGameComponent<EventComponent>(), &events);
  RunFrames();
  GameManager::Shutdown();
  // The frame gives "cab": rank 10 first, then the equal ranks in the order they were added.
  // Shutdown gives "bac", the exact reverse.
  EXPECT_EQ(trace, "cabbac");
  EXPECT_FALSE(GameManager::Event);
}

TEST_F(Scheduling, EventsReachThoseSubscribedAtDelivery) {
  using enum CommonEventType;
  Scope gone, late;
  events.Subscribe(gone, UseBGSmall, Note("gone"));
  events.Subscribe(scope, UseBGSmall, Note("replaced"));
  events.Fire(UseBGSmall, 7);
  events.Subscribe(scope, Objective, Note("next"));
  // A second subscription by the same owner to the same event replaces the first, so "replaced" is
  // not seen. The one to Objective is a different event and stays.
  events.Subscribe(scope, UseBGSmall, [&](const CommonEventArgs& args) {
    trace += std::to_string(args.Get<int>(0).value());
    // The late subscriber is removed while the event is being delivered and must not be reached
    // any more. The event fired next waits for the following frame.
    events.Unsubscribe<CommonEventArgs>(late);
    events.Fire(Objective);
  });
  events.Subscribe(late, UseBGSmall, Note("late"));
  gone.Cancel();
  RunFrames();
  EXPECT_EQ(trace, "7");
  RunFrames();
  EXPECT_EQ(trace, "7next");
}

TEST_F(Scheduling, DelayTasksSurviveWhatTheirActionsDo) {
  ExpectError("DelayTriggerTask Error.broken");
  int doomed = 0;
  tasks.AddDelayTriggerTask(scope, 0.5f, Note("slow"));
  tasks.AddDelayTriggerTask(scope, 0, [&] {
    // The variable is captured by reference because the task's id is known only after this action
    // has been added. By the time it runs, the id is set.
    tasks.RemoveDelayTriggerTask(doomed);
    throw std::runtime_error("broken");
  });
  doomed = tasks.AddDelayTriggerTask(scope, 0, Note("removed"));
  tasks.AddDelayTriggerTask(Scope(), 0, Note("orphan"));
  tasks.AddDelayTriggerTask(scope, 0, [&] {
    trace += "a";
    // A task added during a frame waits for the next one even with no delay, so the first frame
    // leaves just "a".
    tasks.AddDelayTriggerTask(scope, 0, Note("b"));
  });
  RunFrames();
  EXPECT_EQ(trace, "a");
  EXPECT_TRUE(log.Contains("DelayTriggerTask Error.broken"));

  tasks.AddDelayTriggerTask(scope, 0, [&] { tasks.ClearAllDelayTriggerTasks(); });
  tasks.AddDelayTriggerTask(scope, 0, Note("cleared"));
  // Nine seconds are not up when the trace is read, yet "c" has run: the final true sets it apart
  // from "slow" and "cleared", which the clearing drops.
  tasks.AddDelayTriggerTask(scope, 9, Note("c"), true);
  RunSeconds(1);
  EXPECT_EQ(trace, "abc");
}

TEST_F(Scheduling, ConditionTasksTakeTurnsAndTimeOut) {
  TaskPool pool;
  pool.AddAgent();
  pool.AddTask({.startAction = Note("A"), .completeAction = Note("a")});
  pool.AddTask({Note("B"), [] { return false; }, Note("b"), Note("late"), 0.5f});
  for (int update = 0; update < 7; ++update) {
    pool.Update(0.2f);
    trace += ".";
  }
  // The only agent takes one task at a time. B starts in the third update and passes its limit of
  // 0.5 in the sixth, after three steps of 0.2, so its timeout action runs and not "b".
  EXPECT_EQ(trace, "A.a.B...late..");
  EXPECT_EQ(pool.FreeAgentCount(), 1);
}

TEST_F(Scheduling, AWinHandsOverTheTallyOfEarlierLossesToo) {
  struct Counter : TaskManagerBase {
    void OnInit() override { ++inits; }
    void ConfirmTargetCollection(const TaskTargetCollection& tally) override {
      total += tally.GetTargetCollectNum(GetTaskTarget());
    }
    TaskTarget GetTaskTarget() const override { return TaskTarget::MatchTiles; }
    int inits = 0, total = 0;
  };
  Ref<Counter> counter;
  // The second entry finds the counter already filled and must not initialise it again.
  for (int entry = 0; entry < 2; ++entry) tasks.OnInit([&] { tasks.CreateTaskManager(counter); });
  tasks.AddTargetCollection(TaskTarget::MatchTiles, 2);
  tasks.AddTargetCollection(TaskTarget::MatchTiles, 3);
  tasks.ConfirmTargetCollection();
  // The first call uses up the tally of 2 + 3; if it were kept, this one would raise the total to
  // 10.
  tasks.ConfirmTargetCollection();
  EXPECT_EQ(counter->inits, 1);
  EXPECT_EQ(counter->total, 5);
}

TEST_F(Scheduling, StepsRunOneAtATimeByPriority) {
  queue.SetProcessCallBack(scope, Note("["), Note("]"));
  queue.Register(scope, "A", 2, Note("A"), Note("a"));
  queue.Register(scope, "B", 5, Note("B"), {}, [] { return true; });
  queue.Register(Scope(), "orphan", 3, Note("orphan"));
  queue.Register(scope, "C", 2, Note("C"), Note("c"));
  queue.ExecuteProcess();
  // A is ended while B has the turn, so it never starts: the trace holds its "a" but no "A". The
  // step with the expired owner leaves no mark.
  queue.EndProcess("A");
  queue.EndProcess("B");
  EXPECT_EQ(std::exchange(trace, ""), "[B]]]a]C");
  // Only C is left to remove. Its own end action is not run; just the closing "]" is.
  EXPECT_EQ(queue.UnregisterAll(), 1);
  EXPECT_FALSE(queue.EndProcess("C"));
  EXPECT_EQ(trace, "]");
}

TEST_F(Scheduling, EndingAStepSparesOneThatWasPutAheadOfIt) {
  queue.Register(scope, "Low", 1, Note("L"));
  queue.ExecuteProcess();
  queue.Register(scope, "High", 9, Note("H"));
  // High now stands at the head of the queue, so the step must be removed by name, not by
  // position. High then starts and is the one that remains.
  queue.EndProcess("Low");
  EXPECT_EQ(trace, "LH");
  EXPECT_EQ(queue.Count(), 1);
}

TEST_F(Scheduling, AStepThatThrowsLiftsTheMaskAndGivesWay) {
  queue.SetProcessCallBack(scope, Note("["), Note("]"));
  queue.Register(
      scope, "Broken", 2, [] { throw std::runtime_error("broken"); }, {}, [] { return true; });
  queue.Register(scope, "Next", 1, Note("N"));
  queue.Pause = true;
  queue.ExecuteProcess();
  EXPECT_EQ(trace, "");
  queue.Pause = false;
  // While paused, ExecuteProcess starts nothing. Once the pause is lifted, an ordinary frame gets
  // the queue going.
  RunFrames();
  EXPECT_EQ(trace, "[]N");
}

}  // namespace
}  // namespace pellor
