#include "league/person_rank_activity_manager.h"

#include "framework/data/data_table_component.h"
#include "platform/device/device.h"
#include "platform/time/periods.h"

namespace pellor {

void PersonRankActivityManager::OnInit() {
  model.Init();
  TaskData = GameManager::DataTable->GetDataTable<DTPersonRankTaskData>();
}

// A win after the term's end is refused even before the clock check has moved the state: it would score in a term that
// is already being ranked. So is a win before its start, under a clock turned back: medals count only inside the term.
void PersonRankActivityManager::ConfirmTargetCollection(const TaskTargetCollection& collection) {
  const bool running =
      CheckIsOpen() && TaskState() != PersonRankState::Finished && Inside(DateTime::Now(), StartTime(), EndTime());
  const bool newLevel = collection.GetTargetCollectNum(GetTaskTarget()) > 0;
  if (running && newLevel && Device::Instance().IsNetworkReachable()) model.GameWin();
}

void PersonRankActivityManager::GetPersonRankDataFromServer(Owner owner, PersonRankModel::Reply reply) {
  if (reply) reply = Guarded(std::move(owner), std::move(reply));
  model.GetPersonRankDataFromServer(std::move(reply));
}

}  // namespace pellor
