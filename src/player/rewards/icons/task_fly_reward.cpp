/*
 * Presents a prize set up through `Init`: a single reward shows its own picture and count, several
 * show a chest without a count, and an empty list hides the body. On collection coins go through
 * the burst, and anything else dives.
 */
#include "player/rewards/icons/task_fly_reward.h"

#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "player/items/item_display.h"

namespace pellor {

PELLOR_COMPONENT(TaskFlyReward);

void TaskFlyReward::Bind(Binder& bind) {
  FlyReward::Bind(bind);
  BIND(rewardBody, banners, fadeText);
}

void TaskFlyReward::Init(const std::vector<TotalItemData>& rewardTypeList, const std::vector<int>& rewardNumList,
                         int rewardTypeCount, bool autoGet) {
  // Set before the base's `OnInit`, which calls the `RefreshAmountText` override that reads it.
  isChest = rewardTypeList.size() > 1;
  const bool single = rewardTypeList.size() == 1 && !rewardNumList.empty();
  const ItemData reward = single ? ItemData{rewardTypeList.front(), rewardNumList.front()} : ItemData{};
  FlyReward::OnInit(reward.type, reward.num, rewardTypeCount, autoGet);
  rewardBody->scale = Vec2(1);
  rewardBody->SetActive(single || isChest);
  if (single || isChest) SetPicture(rewardTypeList.size());
  // Set last, because the base's `OnInit` clears it.
  isLocked = true;
}

void TaskFlyReward::OnInit(const TotalItemData&, int, int, bool) {
  Log::Warning("this method is obsolete.Use Init instead.");
}

void TaskFlyReward::SetPicture(size_t kinds) {
  for (const Ref<Node>& banner : banners) banner->SetActive(!isChest);
  Node* image = rewardImage->GetNode();
  image->scale = Vec2(isChest ? 2 : 1);
  if (isChest) {
    // Five or more kinds take chest 1, four take chest 2, and two or three take chest 3.
    rewardImage->SetSprite(fmt::format("TotalItemAtlas[RewardChest{0}]", kinds >= 5 ? 1 : kinds == 4 ? 2 : 3));
    image->SetLocalPosition({0, 18});
  } else {
    rewardImage->SetSprite(VantorUtility::GetRewardSpriteAddress(rewardType));
    image->SetLocalPosition(rewardType == TotalItemData::Coin ? Vec2(-1.4f, 47) : Vec2(0, 42));
  }
}

void TaskFlyReward::RefreshAmountText() {
  FlyReward::RefreshAmountText();
  // Has to follow the base call, which switches the count on.
  numText->GetNode()->SetActive(!isChest);
}

void TaskFlyReward::OnReset() {
  // Stops the routine that launches coins before `Clear` returns them to the pool.
  FlyReward::OnReset();
  burst.Clear();
  fadeText->GetNode()->SetActive(false);
}

void TaskFlyReward::OnRelease() {
  FlyReward::OnRelease();
  burst.Clear();
}

Routine TaskFlyReward::ShowGetRewardAnim(Vec2 targetPos) {
  if (rewardType != TotalItemData::Coin) return Dive(targetPos, 0.2f, 0.6f);
  HideRewardBgEffect();
  return burst.Play(node, rewardBody, fadeText, rewardNum, targetPos);
}

}  // namespace pellor
