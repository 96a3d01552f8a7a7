/*
 * Varies the common icon in two ways: which part springs on showing, and how it flies. The life
 * icons share one delivery step that goes to the life receiver, while the team icon uses the
 * common dive and so reports to the receiver for its item type.
 */
#pragma once

#include "player/rewards/icons/fly_reward.h"

/// Icons for lives and team gifts, which no show asks for.
namespace pellor {

class LifeFlyReward : public FlyReward {
 public:
  std::string_view Name() const override { return "LifeFlyReward"; }
  void OnShow(Action callback = {}) override {
    PopIn(body.Get(), kPopGrowSeconds, kPopSettleSeconds, 0.95f, std::move(callback));
  }

 protected:
  Routine ShowGetRewardAnim(Vec2 targetPos) override;
  /// False when there is no life receiver to take it.
  static bool DeliverLife();
};

class IncreaseLifeLimitFlyReward final : public LifeFlyReward {
 public:
  std::string_view Name() const override { return "IncreaseLifeLimitFlyReward"; }
  void OnShow(Action callback = {}) override {
    // Springs the picture alone, so the body keeps the scale that `OnInit` gave it. The layout
    // must include `rewardImage`.
    PopIn(rewardImage->GetNode(), kPopGrowSeconds, kPopSettleSeconds, 0.9f, std::move(callback));
  }

 private:
  Routine ShowGetRewardAnim(Vec2 targetPos) override;
};

class RoyalPassTeamFlyReward final : public FlyReward {
 public:
  std::string_view Name() const override { return "RoyalPassTeamFlyReward"; }
  void OnShow(Action callback = {}) override {
    PopIn(rewardImage->GetNode(), kPopGrowSeconds, kPopSettleSeconds, 0.9f, std::move(callback));
  }

 private:
  // Backs off by 0.1 and ends at 0.7 of full size.
  Routine ShowGetRewardAnim(Vec2 targetPos) override { return Dive(targetPos, 0.1f, 0.7f, 0.33f); }
};

}  // namespace pellor
