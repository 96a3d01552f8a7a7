#pragma once

#include "engine/animation/skeleton.h"
#include "player/rewards/panels/reward_panel.h"
#include "player/rewards/reward_area.h"

/// Panels in which a chest opens and the icons burst out of it.
namespace pellor {

class ChestRewardPanel : public RewardPanel {
 public:
  RewardArea* CustomRewardArea() const override { return chestRewardArea.Get(); }
  void OnShow(RewardArea* rewardArea, Action onShowComplete) override;
  void OnHide(bool quickHide, Action onHideComplete) override;

 protected:
  void Bind(Binder& bind) override;

  void OpenChest(std::string_view clip, float dimFadeTime = 0);
  /// After `delay` the icons, and then the tip.
  void ShowIcons(float delay, Action onShowComplete);
  /// After `delay` the title; the icons follow it by 0.2 s.
  void ShowTitleAndIcons(float delay, Action onShowComplete);

  Ref<Skeleton> chest;
  Ref<RewardArea> chestRewardArea;
};

class NewPlayerPackageRewardPanel final : public ChestRewardPanel {
 public:
  void OnShow(RewardArea* rewardArea, Action onShowComplete) override;
  void OnHide(bool quickHide, Action onHideComplete) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> chestOpenEffect;
};

class RoyalChestRewardPanel final : public ChestRewardPanel {
 public:
  void OnShow(RewardArea* rewardArea, Action onShowComplete) override;
};

}  // namespace pellor
