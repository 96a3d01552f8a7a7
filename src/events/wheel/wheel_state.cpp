/*
 * Tests the player's ad spin count against a remote limit: with a limit of 3, 2 passes and 3 does
 * not.
 */
#include "events/wheel/wheel_state.h"

#include "framework/constant.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

bool HasAdSpinsLeft() {
  const int64_t limit = GameManager::Firebase->GetLong(Constant::RemoteConfig::SpinAdTimesLimit, 0);
  return GameManager::PlayerData->NormalTurntableAdsSpinTime() < limit;
}

}  // namespace pellor
