#pragma once

#include <vector>

#include "board/props/extra_slot_button.h"
#include "board/props/skill_item.h"

namespace pellor {

/// The five prop buttons together: what they show, and where props that fly in from a reward land.
class PropBar {
 public:
  void Bind(Binder& bind);
  /// For a new attempt, whose clicks go to `onClick`.
  void SetBtnEvent(Owner owner, const std::function<void(const PropInfo&)>& onClick);

  const std::vector<Ref<SkillItem>>& Buttons() const { return skillList; }
  /// Null for any item but the four button props.
  SkillItem* ItemOf(const TotalItemData& item) const;
  ExtraSlotButton& ExtraSlot() const { return *AddOneTile_Btn; }
  /// Null for an item that is no prop.
  DelayButton* ButtonOf(const TotalItemData& item) const;

  /// Brings a button's count and lock up to date.
  void ShowSkillItm(SkillItem& button) const;
  void RefreshSkillItemState(const BoardState& board) const;
  void OnFlyEnd(const TotalItemData& item);

  /// Spends the free use, if it is this prop's.
  bool TakeFreeUse(const PropInfo& prop);

  /// The prop whose next use is free. It carries over to the next level.
  const PropInfo* skillFree = nullptr;
  /// False keeps a button locked through the arrival of an introduction's props.
  bool isRefresh = true;

 private:
  std::vector<Ref<SkillItem>> skillList;
  Ref<ExtraSlotButton> AddOneTile_Btn;
};

}  // namespace pellor
