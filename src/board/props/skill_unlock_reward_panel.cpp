/*
 * Extends the base reward panel with an explanation and a claim button, and fades its own content
 * around the base class's show and hide. The text is chosen by the player's current level, not by
 * the gift itself.
 */
#include "board/props/skill_unlock_reward_panel.h"

#include "board/props/prop_catalogue.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/game_manager.h"
#include "player/data/player_data_component.h"

namespace pellor {

PELLOR_COMPONENT(SkillUnlockRewardPanel);

namespace {

void FadeIn(Node* part, float seconds, float delay) {
  // An earlier fade on the same part would go on changing its alpha, so it is killed first.
  Tween(part).Kill();
  part->SetActive(true);
  part->alpha = 0;
  Tween(part).FadeTo(1, seconds).SetDelay(delay);
}

}  // namespace

void SkillUnlockRewardPanel::Bind(Binder& bind) {
  RewardPanel::Bind(bind);
  BIND(Content_Text, Content_Graphic, Claim_Graphic, Claim_Btn);
}

void SkillUnlockRewardPanel::OnShow(RewardArea* rewardArea, Action onShowComplete) {
  RewardPanel::OnShow(rewardArea, std::move(onShowComplete));
  SetContentText();
  Claim_Btn->GetNode()->SetActive(true);
  FadeIn(Content_Graphic.Get(), 0.4f, 0.2f);
  // The button is active from the start, but this part begins to appear only after 5 seconds and
  // is full at 5.2.
  FadeIn(Claim_Graphic.Get(), 0.2f, 5);
}

void SkillUnlockRewardPanel::OnHide(bool quickHide, Action onHideComplete) {
  Claim_Btn->GetNode()->SetActive(false);
  Tween(Content_Graphic).Kill();
  Tween(Content_Graphic).FadeTo(0, quickHide ? 0 : 0.2f).OnComplete(this, [this] {
    Content_Graphic->SetActive(false);
  });
  RewardPanel::OnHide(quickHide, std::move(onHideComplete));
}

void SkillUnlockRewardPanel::SetContentText() {
  for (const PropInfo* prop : kButtonProps) {
    // Without a match the former text stays. The extra slot is not in this list.
    if (prop->unlockLevel == GameManager::PlayerData->NowLevel()) Content_Text->SetTerm(prop->introduction);
  }
}

}  // namespace pellor
