#pragma once

#include "player/rewards/icons/coin_burst.h"
#include "player/rewards/icons/fly_reward.h"

namespace pellor {

/// A pile of coins that turns into seven, whatever the amount. In a show without a panel there is no pile: the coins
/// simply appear.
class CoinFlyReward final : public FlyReward {
 public:
  std::string_view Name() const override { return "CoinFlyReward"; }
  void OnInit(const TotalItemData& type, int num, int rewardTypeCount, bool autoGet) override;
  void OnReset() override;
  void OnRelease() override;
  void OnShow(Action callback = {}) override;
  /// The floating "+N" is written with the amount, doubled with it, and kept out of sight until the burst floats it up
  /// from the pile, where it would stand over the amount.
  void RefreshAmountText() override;

  /// The pile with its glow, for a screen that shows this icon by itself.
  void SetPileShown(bool shown);

 private:
  static constexpr int kCoinCount = 7;

  void Bind(Binder& bind) override;
  Routine ShowGetRewardAnim(Vec2 targetPos) override;

  Ref<Node> coinBody;
  Ref<Text> fadeText;
  CoinBurst burst{kCoinCount, 0.4f};
};

}  // namespace pellor
