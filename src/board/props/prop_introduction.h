#pragma once

#include "board/play/attempt.h"
#include "board/props/prop_bar.h"

namespace pellor {

/// Presents a prop at its level: three as a gift, the padlock breaking, then a guide to a free first use. The extra
/// slot gets only the guide.
class PropIntroduction {
 public:
  /// Unlocks the props of earlier levels without a word, and answers the one that this level has yet to introduce.
  static const PropInfo* RefreshSkillUnlockData(int level);

  /// Make it once the board and the buttons are built. `prop` may be null.
  PropIntroduction(Attempt& attempt, PropBar& bar, const PropInfo* prop);

 private:
  void ShowUnlockPanel(const PropInfo& prop);
  void SkillUnlockAnim(const PropInfo& prop);
  void ShowAddOneStepGuide();
  void AwaitFirstTap();
  /// Marks the free use, and points at it if the button can be tapped.
  void ShowGuide(const PropInfo& prop);

  Attempt& attempt;
  PropBar& bar;
  Scope firstTap;
};

}  // namespace pellor
