#pragma once

#include <vector>

#include "board/play/attempt.h"
#include "board/props/prop_bar.h"

namespace pellor {

/// Uses props in one attempt: checks, pays, plays the animation and moves the tiles. One prop acts at a time.
class Props {
 public:
  /// Takes over the bar's clicks. Animations and effects play under `effectParent`.
  Props(Attempt& attempt, PropBar& bar, Node* effectParent);

  /// A forced use is free, and needs no unlocking.
  void HandleSkillEvent(const PropInfo& prop, bool isForceUse);
  /// Moves up to three rack tiles to the holding row.
  void UseCoinContinueLevel();
  /// Up to three props that would do something now.
  std::vector<TotalItemType> GetCanUseSkills();

 private:
  bool CanAct(const PropInfo& prop) const;
  Routine ShowPropAnim(const PropInfo* prop);
  void Undo();
  void ChangeTotalTilePos();
  Routine MapTileToChooseTileDict();
  void ShowAddOneStepSkill();
  void ChooseTileToBackTileItems(TileId tile, int index);

  Attempt& attempt;
  PropBar& bar;
  Ref<Node> effectParent;
};

}  // namespace pellor
