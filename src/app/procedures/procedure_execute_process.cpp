/*
 * Queues the steps that suit the way the player arrived, runs them, and goes on to a level or the
 * map once the queue is empty. An arrival that registers no steps, such as `MenuToGame`, passes
 * straight through at the first update.
 */
#include "app/procedures/procedure_execute_process.h"

#include "app/map_steps.h"
#include "app/procedures/procedure_game.h"
#include "app/procedures/procedure_map.h"
#include "app/procedures/procedure_skip_type.h"
#include "framework/data/data_node_component.h"
#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "player/data/player_data_component.h"

namespace pellor {

void ProcedureExecuteProcess::OnEnter() {
  const auto arrival = fsm->GetData<ProcedureSkipType>(kSkipTypeSlot);
  isToGame = arrival == ProcedureSkipType::MenuToGame;
  // Subscribed before the queue starts, so that a request for a level is caught even from the
  // first step.
  GameManager::Event->Subscribe(visit, CommonEventType::MapToGame, [this] { isToGame = true; });

  GameManager::Process->UnregisterAll();
  if (arrival == ProcedureSkipType::GameToMap) {
    GameManager::PlayerData->RecordGameToMapCountByDay();
    MapSteps::RegisterReturnFromLevel();
  } else if (arrival == ProcedureSkipType::MenuToMap) {
    GameManager::DataNode->SetData("NowLevel", GameManager::PlayerData->NowLevel());
    MapSteps::RegisterFirstArrival();
  }
  GameManager::Process->ExecuteProcess();
}

void ProcedureExecuteProcess::OnUpdate(float, float) {
  if (GameManager::Process->Count() > 0) return;
  // Cleared on the way out, so that this arrival's steps are not played again if the state is
  // entered without a new one.
  fsm->SetData(kSkipTypeSlot, ProcedureSkipType::None);
  isToGame ? fsm->ChangeState<ProcedureGame>() : fsm->ChangeState<ProcedureMap>();
}

}  // namespace pellor
