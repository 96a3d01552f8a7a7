#pragma once

#include <memory>
#include <vector>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "framework/tasks/delay_trigger_task_manager.h"
#include "framework/tasks/task_manager_base.h"

namespace pellor {

class ClimbBeanstalkTaskManager;
class CollectCloverTaskManager;
class LeaderBoardTaskManager;
class PersonRankActivityManager;

/// Runs the delay tasks, owns the live events' managers and hands them the tally of each won level.
class TaskComponent final : public KestrumModule, public DelayTriggerTaskManager {
 public:
  /// The first call has `createManagers` make the managers, and initialises them. Later calls do nothing.
  void OnInit(const Action& createManagers);
  /// Resets the managers, clears the delay tasks and retires the leaderboard.
  void OnReset();

  /// Makes a manager, publishes it as `property` and adds it to those that hear of won levels.
  template <class Manager>
  void CreateTaskManager(Ref<Manager>& property) {
    auto manager = std::make_unique<Manager>();
    property = manager.get();
    AddTaskManager(manager.get());
    ownManagers.push_back(std::move(manager));
  }
  void AddTaskManager(TaskManagerBase* manager);
  void RemoveTaskManager(const Owner& manager);
  void ClearTaskManager() { taskManagerList.clear(); }

  void AddTargetCollection(TaskTarget target, int count) { targetCollection.AddTargetCollectNum(target, count); }
  int GetTargetCollectNum(TaskTarget target) const { return targetCollection.GetTargetCollectNum(target); }
  /// Hands the tally to every manager and empties it.
  void ConfirmTargetCollection();
  void ClearTargetCollection() { targetCollection.Clear(); }
  std::vector<TaskTarget> GetAllTaskTargets() const;

  void OnUpdate(float elapseSeconds, float) override { CountDown(elapseSeconds); }

  /// Empty until the map has first been preloaded.
  Ref<LeaderBoardTaskManager> LeaderBoardManager;
  Ref<PersonRankActivityManager> PersonRankManager;
  Ref<pellor::ClimbBeanstalkTaskManager> ClimbBeanstalkTaskManager;
  Ref<pellor::CollectCloverTaskManager> CollectCloverTaskManager;

 private:
  std::vector<TaskManagerBase*> Managers() const;

  TaskTargetCollection targetCollection;
  std::vector<Ref<TaskManagerBase>> taskManagerList;
  std::vector<std::unique_ptr<TaskManagerBase>> ownManagers;
  bool isInit = false;
};

}  // namespace pellor
