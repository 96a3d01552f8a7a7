#pragma once

#include "events/reward_row.h"
#include "framework/tasks/task_manager_base.h"

/// The chains of clover tasks, one for each length of term.
namespace pellor {

struct CollectCloverTaskDatas : RewardRow {
  int ID = 0;
  /// Its place in the chain, from 1.
  int Index = 0;
  TaskTarget Target = TaskTarget::None;
  int TargetNum = 0;
  /// The length in days of the terms that use it.
  int TaskDay = 0;

  TABLE_FIELDS(ID, Index, Target, TargetNum, Reward, RewardNum, TaskDay)
};

struct DTCollectCloverTaskData {
  using Row = pellor::CollectCloverTaskDatas;

  void FilterTaskDatas(int inputTaskDay);
  /// The term's chain; every row, when the term has none.
  const std::vector<Row>& GetRecentCollectCloverTaskDatas() const {
    return RecentCollectCloverTaskDatas.empty() ? CollectCloverTaskDatas : RecentCollectCloverTaskDatas;
  }
  int Count() const { return static_cast<int>(GetRecentCollectCloverTaskDatas().size()); }
  /// Null outside the chain.
  const Row* GetTaskDataByIndex(int index) const;
  /// The term's clovers that finish a task; 0 outside the chain.
  int GetNeedCollectNum(int index) const;
  /// -1 when that many finish the chain.
  int GetCurrentTaskIndex(int totalCollectNum) const;

  std::vector<Row> CollectCloverTaskDatas;

  TABLE_FIELDS(CollectCloverTaskDatas)

 private:
  std::vector<Row> RecentCollectCloverTaskDatas;
};

}  // namespace pellor
