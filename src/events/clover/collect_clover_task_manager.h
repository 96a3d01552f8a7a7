#pragma once

#include "events/clover/collect_clover_model.h"
#include "events/clover/collect_clover_table.h"
#include "events/clover/reward_task.h"
#include "framework/tasks/task_component.h"

namespace pellor {

/// The clover event: a chain of tasks in terms that end on Mondays and Fridays. The game does not run it at present; to
/// do so, create this manager, have the board report clovers, and put the task bar and its step on the map.
class CollectCloverTaskManager final : public RewardTaskManager<RewardTask> {
 public:
  static int OpenLevel();
  static DateTime EndOfTerm(DateTime now);

  void OnInit() override;
  /// Back to before the first task. The term's end and the unlock stay.
  void OnReset() override;
  void ConfirmTargetCollection(const TaskTargetCollection& collection) override;
  TaskTarget GetTaskTarget() const override { return currentTask ? currentTask->Target : TaskTarget::None; }

  const DTCollectCloverTaskData& DataTable();
  /// Ends the term at the next Monday or Friday.
  DateTime SetEndDate();
  bool IsTermOver() const { return EndDate() < DateTime::Now(); }
  void AcceptTask();
  /// False at the end of the chain.
  bool AcceptNextTask();
  bool CheckAllTaskComplete() { return DataTable().Count() < CurrentIndex(); }
  /// How much of a term's total counts towards the current task.
  int Progress(int total) { return total - DataTable().GetNeedCollectNum(CurrentIndex() - 1); }

  int CurrentIndex() const { return model.Data.CurrentIndex; }
  int TotalCollectNum() const { return model.Data.TotalCollectNum; }
  int LastCollectNum() const { return model.Data.LastCollectNum; }
  int TotalUsedLevel() const { return model.Data.TotalUsedLevel; }
  DateTime EndDate() const { return model.Data.EndDate; }
  bool UnlockMapTaskBar() const { return model.Data.UnlockMapTaskBar; }
  void SetTotalCollectNum(int value) { model.SetTotalCollectNum(value); }
  void SetLastCollectNum(int value) { model.SetLastCollectNum(value); }
  void SetUnlockMapTaskBar(bool value) { model.SetUnlockMapTaskBar(value); }

 private:
  bool TakeCurrentRow();

  CollectCloverModel& model = CollectCloverModel::Instance();
  DTCollectCloverTaskData* dataTable = nullptr;
};

/// For the event's own screens, which need the manager to exist.
inline CollectCloverTaskManager& Clover() { return *GameManager::Task->CollectCloverTaskManager; }

}  // namespace pellor
