#pragma once

#include <map>

#include "engine/core/object.h"

/// How the progress made in a level reaches the live events.
namespace pellor {

enum class TaskTarget {
  None,
  DestroyBalls,
  GenerateCannons,
  FirstPass,
  GenerateBombs,
  LevelPass,
  RemainSteps,
  GetStars,
  FallBalls,
  CollectCandies,
  MatchTiles,
  CollectClover,
};

/// The tally since the last won level.
class TaskTargetCollection {
 public:
  void AddTargetCollectNum(TaskTarget target, int collectNum) { targetCollectDic[target] += collectNum; }
  int GetTargetCollectNum(TaskTarget target) const;
  void Clear() { targetCollectDic.clear(); }

 private:
  std::map<TaskTarget, int> targetCollectDic;
};

/// The logic of one live event.
class TaskManagerBase : public Object {
 public:
  virtual void OnInit() = 0;
  virtual void OnReset() {}
  /// Takes the tally at a won level.
  virtual void ConfirmTargetCollection(const TaskTargetCollection& collection) = 0;
  virtual TaskTarget GetTaskTarget() const = 0;
};

}  // namespace pellor
