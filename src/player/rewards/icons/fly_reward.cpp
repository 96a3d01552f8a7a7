/*
 * Carries an icon through one use: `OnInit` stores the item and clears the flags, `OnShow` reveals
 * it, and `Fly` runs the subclass's flight and then marks it finished. Motion held by `use` ends
 * when the icon is set up again, reset, released or destroyed.
 */
#include "player/rewards/icons/fly_reward.h"

#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "framework/sound/sound_extension.h"
#include "player/items/item_display.h"
#include "player/rewards/reward_layout.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

void FlyReward::Bind(Binder& bind) {
  BIND(body);
  bind.Optional("rewardImage", rewardImage);
  bind.Optional("numText", numText);
  bind.Optional("rewardBgEffect", rewardBgEffect);
  bind.Optional("rewardShowEffect", rewardShowEffect);
}

void FlyReward::OnInit(const TotalItemData& type, int num, int rewardTypeCount, bool autoGet) {
  use.Cancel();
  rewardType = type;
  rewardNum = num;
  autoGetReward = autoGet;
  isLocked = hasSetOff = getRewardAnimFinish = false;
  body->scale = Vec2(RewardLayout::IconScale(rewardTypeCount));
  if (numText) numText->GetNode()->scale = Vec2(1);
  // Comes last, since it reads the item and the count; overrides also run from here.
  RefreshAmountText();
}

void FlyReward::OnReset() {
  use.Cancel();
  HideRewardBgEffect();
  HideRewardShowEffect();
  autoGetReward = isLocked = hasSetOff = getRewardAnimFinish = false;
}

void FlyReward::OnRelease() { use.Cancel(); }

void FlyReward::OnShow(Action callback) {
  node->SetActive(true);
  Invoke(callback);
}

void FlyReward::OnHide(const Action& callback) {
  node->SetActive(false);
  Invoke(callback);
}

void FlyReward::DoubleNumberText() {
  rewardNum *= 2;
  if (!numText) return;
  Tween(numText).ScaleThrough({{1.2f, 0.2f}, {1, 0.2f}}).OwnedBy(use);
  // The new figure appears at the peak of the bounce, when the label is at 1.2, though `rewardNum`
  // has already doubled.
  Delay(use, 0.2f, [this] { RefreshAmountText(); });
}

void FlyReward::RefreshAmountText() {
  if (!numText) return;
  numText->GetNode()->SetActive(true);
  VantorExtension::SetItemText(numText.Get(), rewardNum, rewardType, false);
}

void FlyReward::PopIn(Node* part, float growSeconds, float settleSeconds, float dip, Action callback) {
  // Completing an earlier tween brings the part to its full size before that is read; otherwise a
  // repeated pop would settle at a size caught in mid-motion. A size of 0.8 starts at 0.32, peaks
  // at 0.88 and ends at 0.8.
  Tween(part).Complete();
  const float size = part->scale.x;
  part->scale = Vec2(0.4f * size);
  node->SetActive(true);
  Tween(part)
      .ScaleThrough({{1.1f * size, growSeconds}, {dip * size, settleSeconds, Ease::InQuad}, {size, settleSeconds}})
      .OwnedBy(use)
      .OnComplete(use, [callback] { Invoke(callback); });
}

Routine FlyReward::Dive(Vec2 targetPos, float backswing, float endScale, float shrinkSeconds) {
  const Vec2 start = node->WorldPosition();
  // The heading runs from the target to the icon, so this moves away: with the target straight
  // above, a backswing of 0.2 lowers the icon by 0.2.
  co_await Tween(node).WorldMoveTo(start + backswing * Heading(targetPos, start), 0.2f).SetEase(Ease::OutSine);
  Tween(node).WorldMoveTo(targetPos, 0.36f).SetEase(Ease::InCubic);
  // The shrink decides when the dive ends: its default 0.34 s is just under the move's 0.36 s, so
  // the icon vanishes a moment before it arrives.
  co_await Tween(node).ScaleTo(endScale, shrinkSeconds).SetEase(Ease::InCubic);
  OnHide();
  node->scale = Vec2(1);
  if (auto* receiver = RewardManager::Instance().GetReceiverByItemType(rewardType)) receiver->OnFlyEnd(rewardType);
  SoundExtension::PlayAudio(SoundType::SFX_itemget);
}

Routine FlyReward::FlyAndFinish(Vec2 targetPos) {
  hasSetOff = true;
  try {
    co_await ShowGetRewardAnim(targetPos);
  } catch (const std::exception& failure) {
    Log::Error("The flight of {0} failed: {1}", Name(), failure.what());
    // A flight that broke off may not have reached its own hiding step.
    OnHide();
  }
  getRewardAnimFinish = true;
}

}  // namespace pellor
