/*
 * Looks up a target's count without adding an entry; a missing target gives 0, with a warning
 * unless the tally is empty.
 */
#include "framework/tasks/task_manager_base.h"

#include "engine/core/log.h"

namespace pellor {

int TaskTargetCollection::GetTargetCollectNum(TaskTarget target) const {
  if (const auto found = targetCollectDic.find(target); found != targetCollectDic.end()) return found->second;
  if (!targetCollectDic.empty()) Log::Warning("task target not match");
  return 0;
}

}  // namespace pellor
