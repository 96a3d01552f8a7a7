/*
 * Leads the player through a term's chain of tasks. The index and the running total are saved, and
 * the current task is rebuilt from its table row. The term's end date selects the chain, so it has
 * to be set before the table is first read.
 */
#include "events/clover/collect_clover_task_manager.h"

#include "engine/core/log.h"
#include "framework/constant.h"
#include "framework/data/data_table_component.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {

namespace {

constexpr int kClosingHour = 15;

}  // namespace

int CollectCloverTaskManager::OpenLevel() {
  return GameManager::Firebase->GetInt(Constant::RemoteConfig::Openlevel_MapTask, RemoteDefault::Openlevel_MapTask);
}

// A Monday from 15:00 to 16:00 looks ahead to Friday: the hour alone would choose today's 15:00, already past.
DateTime CollectCloverTaskManager::EndOfTerm(DateTime now) {
  // From a Wednesday the search stops at Friday 15:00. At exactly 15:00 a Monday still chooses
  // itself, while a Friday moves on to Monday.
  for (DateTime end = now.Date().AddHours(kClosingHour);; end = end.AddDays(1)) {
    if (end.DayOfWeek() == Weekday::Monday && now <= end) return end;
    if (end.DayOfWeek() == Weekday::Friday && now < end) return end;
  }
}

void CollectCloverTaskManager::OnInit() {
  // Must come before AcceptTask, which reads the chain chosen by this date.
  if (EndDate() == DateTime()) SetEndDate();
  if (GameManager::PlayerData->NowLevel() >= OpenLevel()) AcceptTask();
}

void CollectCloverTaskManager::OnReset() {
  model.SetCurrentIndex(0);
  model.SetTotalCollectNum(0);
  model.SetLastCollectNum(0);
  model.SetTotalUsedLevel(0);
  currentTask.reset();
  // Makes the next read filter again. Once a chain is loaded, SetEndDate alone does not change it.
  dataTable = nullptr;
}

void CollectCloverTaskManager::ConfirmTargetCollection(const TaskTargetCollection& collection) {
  if (currentTask) SetTotalCollectNum(TotalCollectNum() + collection.GetTargetCollectNum(currentTask->Target));
}

const DTCollectCloverTaskData& CollectCloverTaskManager::DataTable() {
  if (!dataTable) {
    dataTable = GameManager::DataTable->GetDataTable<DTCollectCloverTaskData>();
    // Terms that end on a Friday use the four-day chain, the others the three-day one.
    dataTable->FilterTaskDatas(EndDate().DayOfWeek() == Weekday::Friday ? 4 : 3);
  }
  return *dataTable;
}

DateTime CollectCloverTaskManager::SetEndDate() {
  model.SetEndDate(EndOfTerm(DateTime::Now()));
  return EndDate();
}

void CollectCloverTaskManager::AcceptTask() {
  if (currentTask || CheckAllTaskComplete()) return;
  if (CurrentIndex() == 0) model.SetCurrentIndex(1);
  if (!TakeCurrentRow()) Log::Warning("Accept CollectCloverTask Fail.task data is null.ID:{0}", CurrentIndex());
}

bool CollectCloverTaskManager::AcceptNextTask() {
  currentTask.reset();
  if (CurrentIndex() == 0) model.SetCurrentIndex(1);
  if (!DataTable().GetTaskDataByIndex(CurrentIndex())) return false;
  // In a chain of 3 the last step moves the index to 4, which has no row and which
  // CheckAllTaskComplete takes as the end. A further call stops at the check above, so the index
  // stays at 4.
  model.SetCurrentIndex(CurrentIndex() + 1);
  return TakeCurrentRow();
}

bool CollectCloverTaskManager::TakeCurrentRow() {
  const CollectCloverTaskDatas* row = DataTable().GetTaskDataByIndex(CurrentIndex());
  if (!row) return false;
  currentTask =
      RewardTask::Create(row->ID, row->Index, row->Target, row->TargetNum, row->RewardTypeList(), row->RewardNumList());
  return true;
}

}  // namespace pellor
