/*
 * Holds the data of one collecting task, and the base for managers that run such tasks one at a
 * time. A derived manager fills the protected optional, and others read it through the const
 * accessor, where an empty value means that no task is set.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/core/user_data.h"
#include "framework/tasks/task_manager_base.h"
#include "player/items/total_item_data.h"

namespace pellor {

/// So many of something to collect, and the prize for it.
struct RewardTask {
  static constexpr std::string_view Tag = "RewardTask";

  static RewardTask Create(int id, int index, TaskTarget target, int targetNum, std::vector<TotalItemData> rewardList,
                           std::vector<int> rewardNumList, UserData userData = {}) {
    return {id, index, target, targetNum, std::move(rewardList), std::move(rewardNumList), std::move(userData)};
  }
  // Wraps the prize and its number in lists of one, so readers handle single and multiple prizes
  // alike.
  static RewardTask Create(int id, int index, TaskTarget target, int targetNum, TotalItemData reward, int rewardNum,
                           UserData userData = {}) {
    return Create(id, index, target, targetNum, std::vector{reward}, std::vector{rewardNum}, std::move(userData));
  }
  void Clear() { *this = {}; }

  int SerialId = 0;
  int Index = 0;
  TaskTarget Target = TaskTarget::None;
  int TargetNum = 0;
  // Matched by position with RewardNum, so both lists need the same length.
  std::vector<TotalItemData> Reward;
  std::vector<int> RewardNum;
  UserData userData;
};

/// A live event that sets one task at a time.
template <class T>
class RewardTaskManager : public TaskManagerBase {
 public:
  const std::optional<T>& CurrentTask() const { return currentTask; }

 protected:
  std::optional<T> currentTask;
};

}  // namespace pellor
