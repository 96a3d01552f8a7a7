#include "league/person_rank_activity_manager.h"

#include "framework/data/data_table_component.h"
#include "platform/device/device.h"

namespace pellor {

void PersonRankActivityManager::OnInit() {
  model.Init();
  TaskData = GameManager::DataTable->GetDataTable<DTPersonRankTaskData>();
}

// A win after the term's end is refused even before the clock check has moved the state: it would score in a term that
// is already being ranked.
void PersonRankActivityManager::ConfirmTargetCollection(const TaskTargetCollection& collection) {
  const bool running = CheckIsOpen() && TaskState() != PersonRankState::Finished && DateTime::Now() < EndTime();
  const bool newLevel = collection.GetTargetCollectNum(GetTaskTarget()) > 0;
  if (running && newLevel && Device::Instance().IsNetworkReachable()) model.GameWin();
}

void PersonRankActivityManager::GetPersonRankDataFromServer(Owner owner, PersonRankModel::Reply reply) {
  if (reply) reply = Guarded(std::move(owner), std::move(reply));
  model.GetPersonRankDataFromServer(std::move(reply));
}

}  // namespace pellor
