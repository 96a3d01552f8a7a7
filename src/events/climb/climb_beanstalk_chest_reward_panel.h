#pragma once

#include "player/rewards/panels/chest_reward_panel.h"

namespace pellor {

/// A chest leaps off the beanstalk and opens.
class ClimbBeanstalkChestRewardPanel final : public ChestRewardPanel {
 public:
  /// Puts the chest where, and as small as, it stood on its leaf.
  void SetChestTypeAndPosition(std::string inputAnimName, Vec2 inputGlobalPosition);
  /// Runs once, as the chest sets off.
  void SetOnShowCallback(Action inputCallback) { OnShowCallback = std::move(inputCallback); }

  void OnShow(RewardArea* rewardArea, Action onShowComplete) override;
  void OnHide(bool quickHide, Action onHideComplete) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> chestTweenEndTrans, chestOpenEffect;
  std::string chestAnimName = "01";
  Action OnShowCallback;
};

}  // namespace pellor
