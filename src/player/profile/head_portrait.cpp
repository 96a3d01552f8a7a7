/*
 * Shows the player's avatar and lets flying rewards land on it. `Initialize` ties the registration
 * to the `shown` scope and `Release` cancels that scope, so the two calls belong in pairs.
 */
#include "player/profile/head_portrait.h"

#include "engine/animation/particles.h"
#include "engine/layout/binder.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

PELLOR_COMPONENT(HeadPortrait);

std::string HeadPortraitAddress(int avatar, bool chosen) {
  // Avatar 3 gives "HeadPortrait_3_3" when chosen and "HeadPortrait_3" otherwise.
  return chosen ? fmt::format("HeadPortrait_{0}_{0}", avatar) : fmt::format("HeadPortrait_{0}", avatar);
}

void HeadPortrait::Bind(Binder& bind) {
  BIND(portraitImage);
  // A layout may leave the effect out, so the reference can be empty.
  bind.Optional("punchEffect", punchEffect);
}

void HeadPortrait::Initialize() {
  RewardManager::Instance().RegisterItemFlyReceiver(shown, this);
  portraitImage->SetSpriteAsync(HeadPortraitAddress(GameManager::PlayerData->HeadPortrait(), true));
  node->SetActive(true);
}

void HeadPortrait::Release() {
  shown.Cancel();
  node->SetActive(false);
}

void HeadPortrait::OnFlyHit(const TotalItemData&) {
  Tween(node).PunchScale(kLandingPunch, kLandingPunchSeconds, 1);
  Particles::PlayAll(punchEffect.Get());
}

}  // namespace pellor
