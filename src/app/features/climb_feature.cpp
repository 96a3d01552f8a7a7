#include "app/features/features.h"

namespace pellor::ClimbFeature {

void CreateTaskManager() {}

bool CheckActivityState() { return false; }

void FlyReward() {}

}  // namespace pellor::ClimbFeature
