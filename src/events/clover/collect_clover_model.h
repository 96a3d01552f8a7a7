#pragma once

#include "player/data/base_model.h"

namespace pellor {

struct CollectCloverData {
  /// From 1; 0 before the first task, and one past the chain after the last.
  int CurrentIndex = 0;
  int TotalCollectNum = 0;
  DateTime EndDate;
  /// The bar has been seen to unlock.
  bool UnlockMapTaskBar = false;
  /// The total that the bar has shown.
  int LastCollectNum = 0;
  int TotalUsedLevel = 0;

  SAVED_MEMBERS(CurrentIndex, TotalCollectNum, EndDate, UnlockMapTaskBar, LastCollectNum, TotalUsedLevel)
};

/// The player's progress in the clover term.
class CollectCloverModel final : public BaseModel<CollectCloverModel, CollectCloverData> {
 public:
  void SetCurrentIndex(int value) { Store(Data.CurrentIndex, value); }
  void SetTotalCollectNum(int value) { Store(Data.TotalCollectNum, value); }
  void SetEndDate(DateTime value) { Store(Data.EndDate, value); }
  void SetUnlockMapTaskBar(bool value) { Store(Data.UnlockMapTaskBar, value); }
  void SetLastCollectNum(int value) { Store(Data.LastCollectNum, value); }
  void SetTotalUsedLevel(int value) { Store(Data.TotalUsedLevel, value); }
};

}  // namespace pellor
