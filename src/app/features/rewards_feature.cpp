/*
 * Hands the flow's reward requests to two managers, one for the rewards themselves and one for the
 * icons that fly to entrances.
 */
#include "app/features/features.h"
#include "player/entrances/entrance_fly_object_manager.h"
#include "player/rewards/reward_manager.h"

namespace pellor::RewardsFeature {

void ReleaseAll() { RewardManager::Instance().OnRelease(); }

void FlyPendingRewards(Owner owner, Action onComplete) {
  RewardManager::Instance().ShowNeedGetRewards(std::move(owner), RewardPanelType::None, true, std::move(onComplete));
}

bool StartEntranceFlights() {
  EntranceFlyObjectManager& flights = EntranceFlyObjectManager::Instance();
  // With no icons, no flight would ever end the caller's step, so false tells it to do that
  // itself.
  if (flights.Count() == 0) return false;
  flights.Init();
  flights.ShowEntranceFlyObjectsAnim();
  return true;
}

bool TakeBackKey() { return RewardManager::Instance().OnBackKey(); }

}  // namespace pellor::RewardsFeature
