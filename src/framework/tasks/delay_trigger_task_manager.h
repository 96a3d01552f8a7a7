#pragma once

#include <map>

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace pellor {

/// Actions that run once after a wait in game time. Those due in one frame run in the order added; an action may add,
/// remove and clear tasks.
class DelayTriggerTaskManager {
 public:
  /// The id counts from 1 and is never reused. With `clearTrigger` the action also runs when all tasks are cleared.
  int AddDelayTriggerTask(Owner owner, float waitTime, Action endAction, bool clearTrigger = false);
  /// Whether the task was still pending.
  bool RemoveDelayTriggerTask(int serialId);
  void ClearAllDelayTriggerTasks();

 protected:
  void CountDown(float elapseSeconds);

 private:
  struct DelayTriggerTask {
    Owner owner;
    float waitTime;
    Action endAction;
    bool clearTrigger;
  };

  std::map<int, DelayTriggerTask> delayTriggerTasks;
  int lastSerialId = 0;
  int clearings = 0;
};

}  // namespace pellor
