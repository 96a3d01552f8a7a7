/*
 * Selects the chain of tasks for one length of term and converts between a running total of
 * clovers and a place in that chain.
 */
#include "events/clover/collect_clover_table.h"

namespace pellor {

void DTCollectCloverTaskData::FilterTaskDatas(int inputTaskDay) {
  RecentCollectCloverTaskDatas = CollectCloverTaskDatas;
  std::erase_if(RecentCollectCloverTaskDatas, [inputTaskDay](const Row& row) { return row.TaskDay != inputTaskDay; });
}

const CollectCloverTaskDatas* DTCollectCloverTaskData::GetTaskDataByIndex(int index) const {
  return index >= 1 && index <= Count() ? &GetRecentCollectCloverTaskDatas()[index - 1] : nullptr;
}

int DTCollectCloverTaskData::GetNeedCollectNum(int index) const {
  if (index > Count()) return 0;
  int sum = 0;
  // Targets of 5 and 10 give 5 for task 1 and 15 for task 2.
  for (int task = 1; task <= index; ++task) sum += GetTaskDataByIndex(task)->TargetNum;
  return sum;
}

int DTCollectCloverTaskData::GetCurrentTaskIndex(int totalCollectNum) const {
  int sum = 0;
  for (const Row& row : GetRecentCollectCloverTaskDatas()) {
    sum += row.TargetNum;
    // The comparison is strict: with those targets, a total of 5 already belongs to task 2.
    if (sum > totalCollectNum) return row.Index;
  }
  return -1;
}

}  // namespace pellor
