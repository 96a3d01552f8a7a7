/*
 * Queues tasks by priority and polls the started ones every update until they complete or time
 * out.
 */
#include "framework/tasks/condition_trigger_task.h"

#include <algorithm>

namespace pellor {

void ConditionTriggerTaskAgent::Start() {
  status = ConditionTriggerTaskStatus::Doing;
  Invoke(task.startAction);
}

void ConditionTriggerTaskAgent::Update(float realElapseSeconds) {
  // Completion is tested first, so a task that completes just as its time runs out still succeeds.
  // With a `timeOut` of 1 and steps of 0.5, it fails at the third poll, since 1.0 is not yet over
  // the limit.
  if (task.checkCompleteAction()) {
    status = ConditionTriggerTaskStatus::Done;
    Invoke(task.completeAction);
  } else if (task.timeOut > 0 && (waitTime += realElapseSeconds) > task.timeOut) {
    status = ConditionTriggerTaskStatus::Error;
    Invoke(task.failAction);
  }
}

void TaskPool::AddTask(ConditionTriggerTask task) {
  // Lands behind equal priorities: 3 added to 5, 3, 1 goes between 3 and 1.
  const auto place =
      std::ranges::upper_bound(waitingTasks, task.priority, std::greater(), &ConditionTriggerTask::priority);
  waitingTasks.insert(place, std::move(task));
}

void TaskPool::Update(float realElapseSeconds) {
  std::erase_if(workingAgents, std::mem_fn(&ConditionTriggerTaskAgent::Finished));
  for (ConditionTriggerTaskAgent& agent : workingAgents) agent.Update(realElapseSeconds);
  while (!waitingTasks.empty() && FreeAgentCount() > 0) {
    workingAgents.emplace_back(std::move(waitingTasks.front()));
    waitingTasks.pop_front();
    workingAgents.back().Start();
  }
}

}  // namespace pellor
