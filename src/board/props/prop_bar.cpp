/*
 * Ties the prop buttons to the catalogue and the player's stock. Four are found by item in
 * skillList, while the extra slot has its own type and so is handled apart in each lookup. Two
 * marks, skillFree and isRefresh, change how the next use and the next arrival are treated.
 */
#include "board/props/prop_bar.h"

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/game_manager.h"
#include "player/data/player_data_component.h"
#include "player/rewards/fly_receivers.h"

namespace pellor {

void PropBar::Bind(Binder& bind) {
  BIND(skillList, AddOneTile_Btn);
  // RefreshSkillItemState uses the result of ItemOf unchecked, so a missing button must fail here,
  // at binding.
  if (skillList.size() != kButtonProps.size()) bind.Fail("skillList must hold a button for each prop");
}

void PropBar::SetBtnEvent(Owner owner, const std::function<void(const PropInfo&)>& onClick) {
  const int levelFile = GameManager::PlayerData->RealLevel();
  // A hold left from an earlier attempt would otherwise swallow the first refresh of this one.
  isRefresh = true;
  AddOneTile_Btn->Init(levelFile, owner, [onClick] { onClick(kExtraSlot); });
  for (int index = 0; const Ref<SkillItem>& button : skillList) {
    // The prop is looked up at the click, through a button reference that the action keeps for
    // itself.
    button->Init(index++, owner, [onClick, button] { onClick(button->Prop()); });
    button->GetNode()->name = button->Prop().item.ToString();
    button->SetSkillBGImage(levelFile);
    ShowSkillItm(*button);
  }
}

SkillItem* PropBar::ItemOf(const TotalItemData& item) const {
  const auto found =
      std::ranges::find(skillList, item, [](const Ref<SkillItem>& button) { return button->Prop().item; });
  return found == skillList.end() ? nullptr : found->Get();
}

DelayButton* PropBar::ButtonOf(const TotalItemData& item) const {
  if (const SkillItem* button = ItemOf(item)) return button->GetButton();
  return item == kExtraSlot.item ? AddOneTile_Btn->GetButton() : nullptr;
}

void PropBar::ShowSkillItm(SkillItem& button) const {
  const PropInfo& prop = button.Prop();
  button.Show(GameManager::PlayerData->GetItemNum(prop.item), IsUnLock(prop), prop.price);
}

void PropBar::RefreshSkillItemState(const BoardState& board) const {
  ItemOf(kUndo.item)->SetState(CanUndo(board));
  ItemOf(kShuffle.item)->SetState(board.BoardCount() > 0);
  ItemOf(kMagnet.item)->SetState(CanUseMagnet(board));
  ItemOf(kCrane.item)->SetState(CanUndo(board));
}

void PropBar::OnFlyEnd(const TotalItemData& item) {
  if (const DelayButton* button = ButtonOf(item))
    Tween(button->body).PunchScale(kLandingPunch, kLandingPunchSeconds, 1);
  // A hold lasts for one arrival: the button still bounces, but its count and lock stay as they
  // were. The exchange lifts the hold, so the next arrival refreshes as usual.
  if (!std::exchange(isRefresh, true)) return;
  if (SkillItem* button = ItemOf(item)) ShowSkillItm(*button);
  if (item == kExtraSlot.item) AddOneTile_Btn->ShowAddOneStep();
}

bool PropBar::TakeFreeUse(const PropInfo& prop) {
  // Matched by address, so the prop has to be the same catalogue entry that skillFree points to.
  if (skillFree != &prop) return false;
  skillFree = nullptr;
  // ItemOf gives null for the extra slot, which has no such mark to clear.
  if (SkillItem* button = ItemOf(prop.item)) button->SetUnlockEvent(false);
  return true;
}

}  // namespace pellor
