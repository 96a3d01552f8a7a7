/*
 * Queues the package first, so that `successStep` can already present it, and only then saves the
 * ad removal and fires its event.
 */
#include "player/shop/package_grant.h"

#include "framework/events/event_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

void GrantPackage(ProductNameType package, const Action& successStep) {
  RewardManager& rewards = RewardManager::Instance();
  rewards.AddNeedGetReward(package);
  successStep();
  rewards.SaveRewardData(TotalItemData::RemoveAds, 1, false);
  GameManager::Event->Fire(CommonEventType::IsRemovePopupAds);
}

}  // namespace pellor
