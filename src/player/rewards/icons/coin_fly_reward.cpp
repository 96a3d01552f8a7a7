/*
 * Chooses between two looks by whether a reward panel exists: with one the pile and its glow pop
 * in, without one both stay hidden. Collecting hands the pile, the label and the amount to the
 * burst.
 */
#include "player/rewards/icons/coin_fly_reward.h"

#include "engine/layout/binder.h"
#include "player/items/item_display.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

bool InPanel() { return RewardManager::Instance().GetRewardPanel() != nullptr; }

}  // namespace

PELLOR_COMPONENT(CoinFlyReward);

void CoinFlyReward::Bind(Binder& bind) {
  FlyReward::Bind(bind);
  BIND(coinBody, fadeText);
}

void CoinFlyReward::OnInit(const TotalItemData& type, int num, int rewardTypeCount, bool autoGet) {
  FlyReward::OnInit(type, num, rewardTypeCount, autoGet);
  // A finished burst leaves the pile at scale 0, so each new use restores it.
  node->scale = coinBody->scale = Vec2(1);
  SetPileShown(InPanel());
}

void CoinFlyReward::OnReset() {
  // The base goes first: it cancels `use`, which runs the burst's `Play`, so no coin can be
  // launched after `Clear` has emptied the list.
  FlyReward::OnReset();
  burst.Clear();
  fadeText->GetNode()->SetActive(false);
}

void CoinFlyReward::OnRelease() {
  FlyReward::OnRelease();
  burst.Clear();
}

void CoinFlyReward::OnShow(Action callback) {
  node->SetActive(true);
  SetPileShown(InPanel());
  if (InPanel()) PopIn(body.Get(), kPopGrowSeconds, kPopSettleSeconds, 0.95f, std::move(callback));
}

void CoinFlyReward::RefreshAmountText() {
  FlyReward::RefreshAmountText();
  if (!fadeText) return;
  VantorExtension::SetItemAddText(fadeText.Get(), rewardNum);
}

void CoinFlyReward::SetPileShown(bool shown) {
  coinBody->SetActive(shown);
  SetShown(rewardBgEffect.Get(), shown);
}

Routine CoinFlyReward::ShowGetRewardAnim(Vec2 targetPos) {
  HideRewardBgEffect();
  return burst.Play(node, coinBody, fadeText, rewardNum, targetPos);
}

}  // namespace pellor
