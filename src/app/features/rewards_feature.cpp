#include "app/features/features.h"

namespace pellor::RewardsFeature {

void Install() {}

void ReleaseAll() {}

void FlyPendingRewards(Owner, Action onComplete) { onComplete(); }

bool StartEntranceFlights() { return false; }

bool TakeBackKey() { return false; }

}  // namespace pellor::RewardsFeature
