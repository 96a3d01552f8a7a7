#pragma once

#include "events/climb/climb_beanstalk_model.h"
#include "events/climb/climb_beanstalk_tables.h"
#include "framework/tasks/task_component.h"

namespace pellor {

/// The rules of the beanstalk: every won level climbs a node, giving up falls to the ground, and the chest at the top
/// ends the phase.
class ClimbBeanstalkTaskManager final : public TaskManagerBase {
 public:
  /// Starts the scheduled activity, if the player may join it.
  void OnInit() override;
  void ConfirmTargetCollection(const TaskTargetCollection& collection) override;
  TaskTarget GetTaskTarget() const override { return TaskTarget::LevelPass; }
  void OnGameLose();
  void OnGameWin() {}

  /// Also after its time is up, until the map has closed it.
  bool ActivityIsOpen() const { return CurrentActivityID() > 0; }
  /// The map's check. True when it opened the screen, which then ends the map step.
  bool CheckActivityState();

  /// The chests that are reached, unclaimed and above where the portrait was last shown, lowest first.
  Ladder DueChests();
  bool HasRewardToClaim() { return !DueChests().empty(); }
  /// Marks the chest claimed and queues its rewards, both saved at once. False when it was claimed before.
  bool ClaimReward(const ClimbBeanstalkTaskDatas& chest);

  bool ThisPhaseIsFinished();
  bool HasNextPhaseToEnter();
  void EnterNextPhase();
  void FinishRecentActivity();
  bool EverFinishedTargetActivityID(int targetActivityID) const;
  void RecordFinishTargetActivityID(int targetActivityID);

  DTClimbBeanstalkTaskData& DataTable();
  const Ladder& CurrentLadder() { return DataTable().GetRecentClimbBeanstalkTaskDatas(); }
  static const DTClimbBeanstalkScheduleData& Schedule();

  int CurrentActivityID() const { return model.Data.currentActivityID; }
  int CurrentPhaseID() const { return model.Data.currentPhaseID; }
  int CurrentWinStreak() const { return model.Data.currentWinStreak; }
  int HighestClaimRewardNum() const { return model.Data.highestClaimRewardNum; }
  int LastWinStreakNum() const { return model.Data.lastWinStreakNum; }
  bool NeedFlyReward() const { return model.Data.needFlyReward; }
  bool EverShowedFirstTimeIntro() const { return model.Data.everShowedFirstTimeIntro; }
  bool EverShowedIntro() const { return model.Data.everShowedIntro; }
  DateTime EndTime() const { return model.Data.endTime; }
  void SetCurrentWinStreak(int value) { model.SetCurrentWinStreak(value); }
  void SetLastWinStreakNum(int value) { model.SetLastWinStreakNum(value); }
  void SetNeedFlyReward(bool value) { model.SetNeedFlyReward(value); }
  void SetEverShowedIntro(bool value) { model.SetEverShowedIntro(value); }

 private:
  void GetDataTable();
  bool IsExpired() const;
  /// Moves the run on, and says whether there is something to see.
  bool Advance();

  ClimbBeanstalkModel& model = ClimbBeanstalkModel::Instance();
  DTClimbBeanstalkTaskData* dataTable = nullptr;
};

/// For the event's own screens, which exist only once the map has been preloaded.
inline ClimbBeanstalkTaskManager& Climb() { return *GameManager::Task->ClimbBeanstalkTaskManager; }

/// Whether giving up a level now would cost a streak. Safe before the manager exists.
bool IsClimbStreakAtStake();

}  // namespace pellor
