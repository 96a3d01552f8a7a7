#pragma once

#include <vector>

#include "board/play/attempt.h"
#include "board/props/prop_bar.h"

namespace pellor {

/// Helps a player who has stopped: tiles that would make a match pulse, or a finger points at a prop when the rack is
/// nearly full and no tile will do.
class IdleHint {
 public:
  IdleHint(Attempt& attempt, const PropBar& props);

  /// Call it every frame.
  void RecordLastTouchTime();
  /// Shows the hint, or cancels it.
  void CkeckActiveTile(bool isCheckOrCancel);

 private:
  void Show();
  void Pulse(bool isPlay);
  void Point(bool isPlay);
  void ChooseProp();

  Attempt& attempt;
  const PropBar& props;
  double LastInputTime;
  std::vector<TileId> needAnimTileItems;
  Ref<SkillItem> recordSkillItemAnim;
};

}  // namespace pellor
