/*
 * Plays a chest's opening and then brings out the icons from the panel's own area, ignoring the
 * area passed to `OnShow`. Each show must call `OpenChest` first: it dims the screen, which
 * cancels `showing`, and would drop delays queued earlier.
 */
#include "player/rewards/panels/chest_reward_panel.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(ChestRewardPanel);
PELLOR_COMPONENT(NewPlayerPackageRewardPanel);
PELLOR_COMPONENT(RoyalChestRewardPanel);

void ChestRewardPanel::Bind(Binder& bind) {
  RewardPanel::Bind(bind);
  BIND(chest, chestRewardArea);
}

void ChestRewardPanel::OnShow(RewardArea*, Action onShowComplete) {
  OpenChest("yellow");
  ShowIcons(0.4f, std::move(onShowComplete));
}

void ChestRewardPanel::OnHide(bool quickHide, Action onHideComplete) {
  // The chest goes at once, even when the title and tip take time to shrink away.
  chest->GetNode()->SetActive(false);
  RewardPanel::OnHide(quickHide, std::move(onHideComplete));
}

void ChestRewardPanel::OpenChest(std::string_view clip, float dimFadeTime) {
  Dim(dimFadeTime);
  chest->GetNode()->SetActive(true);
  // Clears the pose left by the previous opening before the clip starts.
  chest->SetToSetupPose();
  chest->Play(clip);
}

void ChestRewardPanel::ShowIcons(float delay, Action onShowComplete) {
  const Action onShown = Guarded(showing, [this, onShowComplete] {
    // Rewards collected automatically get no tip, but the callback still runs.
    if (!autoGetReward) PopIn(tipText->GetNode());
    Invoke(onShowComplete);
  });
  Delay(showing, delay, [this, onShown] { chestRewardArea->OnShow(onShown); });
}

void ChestRewardPanel::ShowTitleAndIcons(float delay, Action onShowComplete) {
  Delay(showing, delay, [this] { PopIn(titleText->GetNode()); });
  // A delay of 0.2 brings the title at 0.2 s and the icons at 0.4 s.
  ShowIcons(delay + 0.2f, std::move(onShowComplete));
}

void NewPlayerPackageRewardPanel::Bind(Binder& bind) {
  ChestRewardPanel::Bind(bind);
  BIND(chestOpenEffect);
}

void NewPlayerPackageRewardPanel::OnShow(RewardArea*, Action onShowComplete) {
  OpenChest("yellow");
  // Starts about 0.07 s ahead of the icons.
  Delay(showing, 0.3666f, [this] { chestOpenEffect->SetActive(true); });
  ShowIcons(0.43333f, std::move(onShowComplete));
}

void NewPlayerPackageRewardPanel::OnHide(bool quickHide, Action onHideComplete) {
  chestOpenEffect->SetActive(false);
  ChestRewardPanel::OnHide(quickHide, std::move(onHideComplete));
}

void RoyalChestRewardPanel::OnShow(RewardArea*, Action onShowComplete) {
  OpenChest("01");
  ShowTitleAndIcons(0.2f, std::move(onShowComplete));
}

}  // namespace pellor
