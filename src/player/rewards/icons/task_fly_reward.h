#pragma once

#include <vector>

#include "player/rewards/icons/coin_burst.h"
#include "player/rewards/icons/fly_reward.h"

namespace pellor {

/// The prize on the map's task bar, which lends it to a show. Several rewards look like one chest.
class TaskFlyReward final : public FlyReward {
 public:
  std::string_view Name() const override { return "TaskFlyReward"; }
  void Init(const std::vector<TotalItemData>& rewardTypeList, const std::vector<int>& rewardNumList,
            int rewardTypeCount, bool autoGet);
  /// Only warns: use `Init`.
  void OnInit(const TotalItemData&, int, int, bool) override;
  void OnReset() override;
  void OnRelease() override;
  void RefreshAmountText() override;
  bool IsChest() const { return isChest; }

 private:
  static constexpr int kCoinCount = 9;

  void Bind(Binder& bind) override;
  Routine ShowGetRewardAnim(Vec2 targetPos) override;
  void SetPicture(size_t kinds);

  Ref<Node> rewardBody;
  std::vector<Ref<Node>> banners;
  Ref<Text> fadeText;
  CoinBurst burst{kCoinCount, 0.35f};
  bool isChest = false;
};

}  // namespace pellor
