/*
 * Keeps waiting actions in a map ordered by id, which is also the order added. `CountDown` takes
 * each due task out before running its action, so the action can change the map freely.
 */
#include "framework/tasks/delay_trigger_task_manager.h"

#include "engine/core/log.h"

namespace pellor {

int DelayTriggerTaskManager::AddDelayTriggerTask(Owner owner, float waitTime, Action endAction, bool clearTrigger) {
  delayTriggerTasks[++lastSerialId] = {std::move(owner), waitTime, std::move(endAction), clearTrigger};
  return lastSerialId;
}

bool DelayTriggerTaskManager::RemoveDelayTriggerTask(int serialId) {
  const auto removed = delayTriggerTasks.extract(serialId);
  // A task whose owner has died is removed too, but counts as no longer pending.
  return removed && removed.mapped().owner.Alive();
}

void DelayTriggerTaskManager::ClearAllDelayTriggerTasks() {
  // Tells a `CountDown` further up the stack to stop.
  ++clearings;
  // The map is emptied first, so tasks added by these actions stay pending.
  for (const auto& [id, task] : std::exchange(delayTriggerTasks, {})) {
    try {
      if (task.clearTrigger && task.owner.Alive()) Invoke(task.endAction);
    } catch (const std::exception& failure) {
      Log::Error("ClearAllDelayTriggerTasks:{0}", failure.what());
    }
  }
}

void DelayTriggerTaskManager::CountDown(float elapseSeconds) {
  const int clearingsBefore = clearings;
  for (auto next = delayTriggerTasks.begin(); next != delayTriggerTasks.end();) {
    const auto current = next++;
    current->second.waitTime -= elapseSeconds;
    if (current->second.waitTime > 0 && current->second.owner.Alive()) continue;

    const bool wasLast = next == delayTriggerTasks.end();
    const auto due = delayTriggerTasks.extract(current);
    try {
      if (due.mapped().owner.Alive()) Invoke(due.mapped().endAction);
    } catch (const std::exception& failure) {
      Log::Error("DelayTriggerTask Error.{0}", failure.what());
    }
    // Tasks added by the last one's action wait for the next frame.
    if (wasLast || clearings != clearingsBefore) return;
    // Searches by id because the action may have removed the next task: if 3 removes 4, the walk
    // goes on at 5.
    next = delayTriggerTasks.upper_bound(due.key());
  }
}

}  // namespace pellor
