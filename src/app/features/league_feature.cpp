#include "app/features/features.h"

namespace pellor::LeagueFeature {

void CreateTaskManagers() {}

bool CheckIsOpen() { return false; }

bool IsNotStarted() { return false; }

bool IsPlaying() { return false; }

bool IsFinished() { return false; }

void FlyMedal() {}

}  // namespace pellor::LeagueFeature
