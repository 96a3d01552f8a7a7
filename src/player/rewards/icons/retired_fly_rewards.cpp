/*
 * Flies the life icons: a quick bounce in scale, a move to the target, then one life handed to the
 * life receiver. Without a receiver the routine ends on arrival; with one it waits before it
 * counts as finished.
 */
#include "player/rewards/icons/retired_fly_rewards.h"

#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

PELLOR_COMPONENT(LifeFlyReward);
PELLOR_COMPONENT(IncreaseLifeLimitFlyReward);
PELLOR_COMPONENT(RoyalPassTeamFlyReward);

Routine LifeFlyReward::ShowGetRewardAnim(Vec2 targetPos) {
  Seconds whole(0.95f);
  co_await Tween(node).ScaleTo(1.05f, 0.15f);
  co_await Tween(node).ScaleTo(0.62f, 0.1f).SetEase(Ease::InQuad);
  // Not awaited, so the icon swells from 0.62 to 0.7 during the first 0.1 s of the move.
  Tween(node).ScaleTo(0.7f, 0.1f);
  co_await Tween(node).WorldMoveTo(targetPos, 0.5f).SetEase(Ease::InCubic);
  if (DeliverLife()) co_await whole;
}

bool LifeFlyReward::DeliverLife() {
  ILifeFlyReceiver* receiver = RewardManager::Instance().LifeFlyReceiver();
  if (!receiver) return false;
  // The order matters to the receiver: the hit, then the event that adds one life, then the end.
  receiver->OnLifeFlyHit();
  GameManager::Event->Fire(LifeNumChangeEventArgs{1, receiver});
  receiver->OnLifeFlyEnd();
  SoundExtension::PlayAudio(SoundType::SFX_itemget);
  return true;
}

Routine IncreaseLifeLimitFlyReward::ShowGetRewardAnim(Vec2 targetPos) {
  co_await Tween(node).ScaleTo(1.1f, 0.1f);
  co_await Tween(node).ScaleTo(0.7f, 0.1f);
  Tween(node).ScaleTo(0.8f, 0.1f);
  co_await Tween(node).WorldMoveTo(targetPos, 0.5f).SetEase(Ease::InQuad);
  if (DeliverLife()) co_await Seconds(0.2f);
}

}  // namespace pellor
