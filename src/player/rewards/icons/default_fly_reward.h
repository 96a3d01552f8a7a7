#pragma once

#include "player/rewards/icons/fly_reward.h"

/// The icons that show an item's own picture.
namespace pellor {

/// A star, prop or avatar. It swings back and dives into its receiver.
class DefaultFlyReward : public FlyReward {
 public:
  std::string_view Name() const override { return "DefaultFlyReward"; }
  void OnInit(const TotalItemData& type, int num, int rewardTypeCount, bool autoGet) override;
  void OnShow(Action callback = {}) override {
    PopIn(body.Get(), kQuickPopSeconds, kQuickPopSeconds, 0.95f, std::move(callback));
  }

 protected:
  Routine ShowGetRewardAnim(Vec2 targetPos) override;
  virtual Vec2 ImagePosition() const;
};

/// A background or tile skin. It rises to where the popup that offers it takes over.
class BgOrTileFlyReward final : public DefaultFlyReward {
 public:
  std::string_view Name() const override { return "BgOrTileFlyReward"; }
  void DoubleNumberText() override { rewardNum *= 2; }

 private:
  Routine ShowGetRewardAnim(Vec2 targetPos) override;
  Vec2 ImagePosition() const override;
};

}  // namespace pellor
