/*
 * Records the level's start for analytics, with its number, between clearing the registered
 * processes and asking for the change from map to game.
 */
#include "services/play/start_level.h"

#include "framework/flow/procedure_util.h"
#include "framework/flow/process_component.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

void StartCurrentLevel() {
  GameManager::Process->UnregisterAll();
  GameManager::Firebase->RecordMessageByEvent("Level_Start", {{"Level", GameManager::PlayerData->NowLevel()}});
  ProcedureUtil::ProcedureMapToGame();
}

}  // namespace pellor
