#pragma once

#include "player/rewards/panels/chest_reward_panel.h"

namespace pellor {

/// A chapter's chest, which takes its time to open and then sinks to make room for what it held.
class DecorationChestRewardPanel final : public ChestRewardPanel {
 public:
  void OnShow(RewardArea* rewardArea, Action onShowComplete) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> chestOpenEffect;
  Vec2 chestPosition{0};
};

/// Places the icons as its layout says for their number, where it says anything.
class DecorationChestRewardArea final : public ChestRewardArea {
 public:
  Vec2 GetRewardLocalPosition(int index) const override;

 private:
  void Bind(Binder& bind) override;

  /// Its child k - 1 holds the places of k icons.
  Ref<Node> areaParent;
};

}  // namespace pellor
