/*
 * Keeps the state of a climb: a win raises the streak, a loss drops it to zero but remembers the
 * height it fell from, and the map's check then decides whether the screen opens, the next phase
 * begins or the activity closes. Progress lives in the saved model, while the ladder lives in the
 * data table, filtered for one activity and phase. A change of either number therefore has to be
 * followed by a new filtering.
 */
#include "events/climb/climb_beanstalk_task_manager.h"

#include <algorithm>

#include "framework/constant.h"
#include "framework/data/data_table_component.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/core/firebase_component.h"

namespace pellor {

namespace {

bool IsUnlocked() {
  return GameManager::PlayerData->NowLevel() >= Constant::GameConfig::UnlockClimbBeanstalkEventLevel;
}

}  // namespace

void ClimbBeanstalkTaskManager::OnInit() {
  // An expired run is left alone here, because Advance first lets its due chests be claimed and
  // then closes it.
  if (IsExpired() || !IsUnlocked()) return;
  const int id = Schedule().GetNowActiveActivityID();
  // A running activity keeps its progress, so this method can be called again at any time.
  if (id <= 0 || id == CurrentActivityID() || EverFinishedTargetActivityID(id)) return;

  model.Init(id, 1);
  model.SetEndTime(Schedule().GetNowActiveActivityEndTime());
  GameManager::Firebase->RecordMessageByEvent("WinStreak_Open", {{"ActivityID", id}});
  // A table that is not loaded yet needs nothing: DataTable filters it by the new numbers on first
  // use.
  if (dataTable) GetDataTable();
}

// A win climbs only while the clock lies inside the activity's dates: not after its end before the map has closed it,
// nor before its start under a clock turned back.
void ClimbBeanstalkTaskManager::ConfirmTargetCollection(const TaskTargetCollection& collection) {
  const int wins = collection.GetTargetCollectNum(TaskTarget::LevelPass);
  const ClimbBeanstalkScheduleDatas* row = Schedule().RowOf(CurrentActivityID());
  if (!ActivityIsOpen() || IsExpired() || (row && !row->Covers(DateTime::Now()))) return;
  // A fall that was never shown is forgotten.
  if (CurrentWinStreak() < LastWinStreakNum()) SetLastWinStreakNum(CurrentWinStreak());
  // After a fall from 5, LastWinStreakNum is 5 and the streak 0. A win before the map is seen sets
  // them to 0 and 1, so the map shows a climb and no fall.
  SetCurrentWinStreak(CurrentWinStreak() + wins);
  SetNeedFlyReward(true);
}

void ClimbBeanstalkTaskManager::OnGameLose() {
  if (!ActivityIsOpen()) return;
  // A streak below the last number marks a fall still to be shown. A second loss in a row finds 0
  // below 5 and keeps the 5.
  if (CurrentWinStreak() >= LastWinStreakNum()) SetLastWinStreakNum(CurrentWinStreak());
  SetCurrentWinStreak(0);
}

bool ClimbBeanstalkTaskManager::CheckActivityState() {
  if (!Advance()) return false;
  // A screen that cannot load ends the step, or the map would wait for it for good.
  GameManager::UI->ShowUIForm("ClimbBeanstalkMenu", GameManager::Process, {},
                              [] { GameManager::Process->EndProcess(ProcessType::CheckClimbBeanstalk); });
  return true;
}

// The order counts: an expired run is settled first, then comes the first introduction, then
// chests and falls, and a finished phase is left last, once nothing of it remains to be shown.
bool ClimbBeanstalkTaskManager::Advance() {
  if (IsExpired()) {
    if (HasRewardToClaim()) return true;
    FinishRecentActivity();
    OnInit();
    return false;
  }
  if (IsUnlocked() && !EverShowedFirstTimeIntro()) {
    // The player may have reached the unlock level since the last call, so the activity gets
    // another chance to start.
    OnInit();
    if (ActivityIsOpen()) {
      model.SetEverShowedFirstTimeIntro(true);
      return true;
    }
  }
  if (HasRewardToClaim() || CurrentWinStreak() < LastWinStreakNum()) return true;
  if (!ThisPhaseIsFinished()) return false;

  GameManager::Firebase->RecordMessageByEvent("WinStreak_StageReward",
                                              {{"ActivityID", CurrentActivityID()}, {"StageID", CurrentPhaseID()}});
  // Asked before either branch runs, since both change the activity or phase that the question is
  // about.
  const bool goesOn = HasNextPhaseToEnter();
  goesOn ? EnterNextPhase() : FinishRecentActivity();
  return goesOn;
}

Ladder ClimbBeanstalkTaskManager::DueChests() {
  Ladder due;
  if (!ActivityIsOpen()) return due;
  // With 2 last shown, 3 claimed and a streak of 6, the nodes 4 to 6 are looked at, and those with
  // rewards are due.
  const int passed = std::max(LastWinStreakNum(), HighestClaimRewardNum());
  for (const ClimbBeanstalkTaskDatas& node : CurrentLadder()) {
    const bool reached = passed < node.TargetNum && node.TargetNum <= CurrentWinStreak();
    if (reached && !node.RewardTypeList().empty()) due.push_back(node);
  }
  return due;
}

bool ClimbBeanstalkTaskManager::ClaimReward(const ClimbBeanstalkTaskDatas& chest) {
  if (chest.TargetNum <= HighestClaimRewardNum()) return false;
  // One number stands for all claimed chests, so claiming 5 also closes 3. Chests have to be
  // claimed from the lowest up.
  model.SetHighestClaimRewardNum(chest.TargetNum);
  RewardManager::Instance().AddNeedGetReward(chest.RewardTypeList(), chest.RewardNumList());
  return true;
}

bool ClimbBeanstalkTaskManager::ThisPhaseIsFinished() {
  // Fillers count too, but they lie below the top, so claiming the chest at the top finishes the
  // phase.
  return ActivityIsOpen() && std::ranges::all_of(CurrentLadder(), [this](const ClimbBeanstalkTaskDatas& node) {
           return node.TargetNum <= HighestClaimRewardNum();
         });
}

bool ClimbBeanstalkTaskManager::HasNextPhaseToEnter() {
  // Phases must be numbered without gaps, as a missing number ends the activity.
  return DataTable().CheckTargetActivityIDAndPhaseIDExist(CurrentActivityID(), CurrentPhaseID() + 1);
}

void ClimbBeanstalkTaskManager::EnterNextPhase() {
  // The model comes first, because GetDataTable filters by the numbers stored there.
  model.Init(CurrentActivityID(), CurrentPhaseID() + 1);
  GetDataTable();
}

void ClimbBeanstalkTaskManager::FinishRecentActivity() {
  // Recorded before Init replaces the number with -1; otherwise OnInit could start the same
  // activity again.
  if (ActivityIsOpen()) RecordFinishTargetActivityID(CurrentActivityID());
  model.Init(-1, 1);
  model.SetEndTime({});
}

bool ClimbBeanstalkTaskManager::EverFinishedTargetActivityID(int targetActivityID) const {
  return std::ranges::count(model.Data.finishedActivityIDList, targetActivityID) > 0;
}

void ClimbBeanstalkTaskManager::RecordFinishTargetActivityID(int targetActivityID) {
  if (EverFinishedTargetActivityID(targetActivityID)) return;
  model.Data.finishedActivityIDList.push_back(targetActivityID);
  model.SaveToLocal();
}

DTClimbBeanstalkTaskData& ClimbBeanstalkTaskManager::DataTable() {
  if (!dataTable) GetDataTable();
  return *dataTable;
}

const DTClimbBeanstalkScheduleData& ClimbBeanstalkTaskManager::Schedule() {
  return *GameManager::DataTable->GetDataTable<DTClimbBeanstalkScheduleData>();
}

void ClimbBeanstalkTaskManager::GetDataTable() {
  dataTable = GameManager::DataTable->GetDataTable<DTClimbBeanstalkTaskData>();
  dataTable->FilterTaskDatas(CurrentActivityID(), CurrentPhaseID());
}

// An activity that starts later than now, begun under a clock set forward, gives way to the one scheduled now, as an
// expired one does: it would otherwise hold the climb until the calendar caught up with it.
bool ClimbBeanstalkTaskManager::IsExpired() const {
  if (!ActivityIsOpen()) return false;
  const DateTime now = DateTime::Now();
  // The saved end decides, so an activity whose row has left the table still ends. A default date
  // sets no end.
  if (EndTime() != DateTime() && now > EndTime()) return true;
  const ClimbBeanstalkScheduleDatas* row = Schedule().RowOf(CurrentActivityID());
  const int scheduled = Schedule().GetNowActiveActivityID();
  // If activity 7 was begun too early and 6 is scheduled now, 7 gives way, unless 6 is already
  // finished.
  return row && now < row->StartTimeDT() && scheduled > 0 && !EverFinishedTargetActivityID(scheduled);
}

bool IsClimbStreakAtStake() {
  const ClimbBeanstalkTaskManager* climb = GameManager::Task->ClimbBeanstalkTaskManager.Get();
  return climb && climb->ActivityIsOpen() && climb->CurrentWinStreak() > 0;
}

}  // namespace pellor
