#pragma once

#include "engine/animation/skeleton.h"
#include "player/rewards/panels/reward_panel.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Shows the prize of a spin, out of a chest when it is more than one thing. A spin that cost no coins can be doubled,
/// once, for an ad. Only its buttons collect.
class TurntableRewardPanel final : public RewardPanel {
 public:
  void OnInit(bool autoGet) override;
  void OnReset() override;
  void OnShow(RewardArea* area, Action onShowComplete) override;
  void OnHide(bool quickHide, Action onHideComplete) override;
  void SetOnClickEvent(Action onClick) override { onClickEvent = std::move(onClick); }
  void ClearOnClickEvent() override { onClickEvent = nullptr; }

 private:
  void Bind(Binder& bind) override;
  /// Once the title has popped in.
  Routine ShowJackpot(Motion titlePop, Action onShowComplete);
  void ShowButtons();
  void SetButtonsInteractable(bool interactable);
  void OnAdsButtonClick();
  void Double();
  void Collect();

  Ref<DelayButton> claimButton, adsButton;
  Ref<Skeleton> chest;
  Ref<Node> chestOpenEffect;
  Ref<RewardArea> rewardArea;
  Action onClickEvent;
  /// Lasts until the prize is doubled or collected.
  Scope undecided;
};

}  // namespace pellor
