#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/action.h"

/// Work that is started, and then polled until it is done or out of time.
namespace pellor {

enum class ConditionTriggerTaskStatus { Todo, Doing, Done, Error };

struct ConditionTriggerTask {
  Action startAction;
  std::function<bool()> checkCompleteAction = [] { return true; };
  Action completeAction;
  /// Runs instead, once the time is up.
  Action failAction;
  /// In unscaled seconds. 0 waits for ever.
  float timeOut = 0;
  int priority = 0;
};

/// Sees one task through.
class ConditionTriggerTaskAgent {
 public:
  explicit ConditionTriggerTaskAgent(ConditionTriggerTask task) : task(std::move(task)) {}

  void Start();
  void Update(float realElapseSeconds);
  bool Finished() const { return status > ConditionTriggerTaskStatus::Doing; }

 private:
  ConditionTriggerTask task;
  ConditionTriggerTaskStatus status = ConditionTriggerTaskStatus::Todo;
  float waitTime = 0;
};

/// Hands tasks to a number of agents, highest priority first and otherwise in the order added. A task is started in one
/// update, first polled in the next, and gives up its agent in the update after it finished.
class TaskPool {
 public:
  void AddAgent() { ++totalAgentCount; }
  void AddTask(ConditionTriggerTask task);
  void Update(float realElapseSeconds);
  /// Drops the tasks and the agents.
  void Shutdown() { *this = {}; }

  int WaitingTaskCount() const { return static_cast<int>(waitingTasks.size()); }
  int WorkingAgentCount() const { return static_cast<int>(workingAgents.size()); }
  int FreeAgentCount() const { return totalAgentCount - WorkingAgentCount(); }

 private:
  std::deque<ConditionTriggerTask> waitingTasks;
  std::vector<ConditionTriggerTaskAgent> workingAgents;
  int totalAgentCount = 0;
};

}  // namespace pellor
