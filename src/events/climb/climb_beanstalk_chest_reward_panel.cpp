/*
 * Shows the chest leaping from a given spot to the panel's resting place while it opens.
 * SetChestTypeAndPosition has to run before OnShow, which starts the jump from wherever the chest
 * then stands.
 */
#include "events/climb/climb_beanstalk_chest_reward_panel.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(ClimbBeanstalkChestRewardPanel);

void ClimbBeanstalkChestRewardPanel::Bind(Binder& bind) {
  ChestRewardPanel::Bind(bind);
  BIND(chestTweenEndTrans, chestOpenEffect);
}

void ClimbBeanstalkChestRewardPanel::SetChestTypeAndPosition(std::string inputAnimName, Vec2 inputGlobalPosition) {
  chestAnimName = std::move(inputAnimName);
  chest->GetNode()->SetWorldPosition(inputGlobalPosition);
  // Starts at 0.6 of full size; OnShow grows it back to 1.
  chest->GetNode()->scale = Vec2(0.6f);
}

void ClimbBeanstalkChestRewardPanel::OnShow(RewardArea*, Action onShowComplete) {
  chestOpenEffect->SetActive(false);
  OpenChest(chestAnimName, 1);
  Tween(chest).WorldJumpTo(chestTweenEndTrans->WorldPosition(), 0.2f, 1, 0.5f).OwnedBy(showing);
  Tween(chest).ScaleTo(1, 1).OwnedBy(showing);
  // The menu uses this moment to hide its own chest, so two are not seen.
  InvokeOnce(OnShowCallback);
  ShowTitleAndIcons(0.2f, std::move(onShowComplete));
  Delay(showing, 1.3f, [this] { chestOpenEffect->SetActive(true); });
}

void ClimbBeanstalkChestRewardPanel::OnHide(bool quickHide, Action onHideComplete) {
  chestOpenEffect->SetActive(false);
  ChestRewardPanel::OnHide(quickHide, std::move(onHideComplete));
}

}  // namespace pellor
