/*
 * Creates the event managers once and passes each won level's tally to them. `taskManagerList`
 * decides who is told, while `ownManagers` keeps the created ones alive, so leaving the list
 * destroys nothing. Loops run over the copy made by `Managers()`, so a manager may change the list
 * meanwhile.
 */
#include "framework/tasks/task_component.h"

#include <algorithm>

namespace pellor {

void TaskComponent::OnInit(const Action& createManagers) {
  if (std::exchange(isInit, true)) return;
  Invoke(createManagers);
  for (TaskManagerBase* manager : Managers()) manager->OnInit();
}

void TaskComponent::OnReset() {
  for (TaskManagerBase* manager : Managers()) manager->OnReset();
  // Comes after the managers' reset, so delays they add there are cleared too.
  ClearAllDelayTriggerTasks();
  RemoveTaskManager(LeaderBoardManager);
}

void TaskComponent::AddTaskManager(TaskManagerBase* manager) {
  // A manager listed twice would receive each tally twice.
  if (std::ranges::count(Managers(), manager) == 0) taskManagerList.emplace_back(manager);
}

void TaskComponent::RemoveTaskManager(const Owner& manager) {
  std::erase_if(taskManagerList, [&](const Owner& listed) { return listed == manager; });
}

void TaskComponent::ConfirmTargetCollection() {
  // Emptied first, so that a manager that throws cannot have this win counted again with the next.
  const TaskTargetCollection tally = std::exchange(targetCollection, {});
  for (TaskManagerBase* manager : Managers()) manager->ConfirmTargetCollection(tally);
}

std::vector<TaskTarget> TaskComponent::GetAllTaskTargets() const {
  std::vector<TaskTarget> targets;
  for (const TaskManagerBase* manager : Managers()) {
    const TaskTarget target = manager->GetTaskTarget();
    // Two managers with the same target yield one entry, at the place of the first.
    if (target != TaskTarget::None && std::ranges::count(targets, target) == 0) targets.push_back(target);
  }
  return targets;
}

std::vector<TaskManagerBase*> TaskComponent::Managers() const {
  std::vector<TaskManagerBase*> managers;
  for (const Ref<TaskManagerBase>& manager : taskManagerList) {
    if (manager) managers.push_back(manager.Get());
  }
  return managers;
}

}  // namespace pellor
