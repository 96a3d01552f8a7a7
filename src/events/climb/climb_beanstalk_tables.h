#pragma once

#include <optional>

#include "events/reward_row.h"
#include "framework/tasks/task_manager_base.h"
#include "platform/time/date_time.h"

/// When the beanstalk's activities run, and the ladder of each of their phases.
namespace pellor {

struct ClimbBeanstalkScheduleDatas {
  /// Local times, both inclusive. A date that does not parse is logged once, and the row never runs.
  bool Covers(DateTime moment) const;
  DateTime StartTimeDT() const { return Parsed().start; }
  DateTime EndTimeDT() const { return Parsed().end; }

  int ID = 0;
  int ActivityID = 0;
  std::string StartTime, EndTime;

  TABLE_FIELDS(ID, ActivityID, StartTime, EndTime)

 private:
  struct Period {
    DateTime start, end;
  };

  const Period& Parsed() const;

  mutable std::optional<Period> period;
};

struct DTClimbBeanstalkScheduleData {
  /// -1 when no activity is scheduled now.
  int GetNowActiveActivityID() const;
  /// The earliest date when no activity is scheduled now.
  DateTime GetNowActiveActivityEndTime() const;
  /// None for an activity that the table no longer holds.
  const pellor::ClimbBeanstalkScheduleDatas* RowOf(int activityID) const;

  std::vector<pellor::ClimbBeanstalkScheduleDatas> ClimbBeanstalkScheduleDatas;

  TABLE_FIELDS(ClimbBeanstalkScheduleDatas)

 private:
  const pellor::ClimbBeanstalkScheduleDatas* ActiveRow() const;
};

/// A node of a ladder. By default a filler, with no chest.
struct ClimbBeanstalkTaskDatas : RewardRow {
  explicit ClimbBeanstalkTaskDatas(int activityID = 0, int targetNum = 0)
      : ActivityID(activityID), TargetNum(targetNum) {}

  bool HasChest() const { return ChestType > 0; }

  int64_t ID = -1;
  int ActivityID;
  int PhaseID = 0;
  int Index = -1;
  TaskTarget Target = TaskTarget::LevelPass;
  /// The win streak that reaches it.
  int TargetNum;
  /// The chest's look, 1 to 4.
  int ChestType = -1;

  TABLE_FIELDS(ID, ActivityID, PhaseID, Index, Target, TargetNum, Reward, RewardNum, ChestType)
};

using Ladder = std::vector<ClimbBeanstalkTaskDatas>;

struct DTClimbBeanstalkTaskData {
  /// Builds the phase's ladder, one node for each number from 1 to its top. A phase without rows is logged and gets the
  /// whole table.
  void FilterTaskDatas(int inputActivityID, int inputPhaseID);
  bool CheckTargetActivityIDAndPhaseIDExist(int inputActivityID, int inputPhaseID) const;
  const Ladder& GetRecentClimbBeanstalkTaskDatas() const { return RecentClimbBeanstalkTaskDatas; }

  std::vector<pellor::ClimbBeanstalkTaskDatas> ClimbBeanstalkTaskDatas;

  TABLE_FIELDS(ClimbBeanstalkTaskDatas)

 private:
  Ladder RecentClimbBeanstalkTaskDatas;
};

}  // namespace pellor
