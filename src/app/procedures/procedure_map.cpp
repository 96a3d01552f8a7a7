/*
 * Moves on from the map as soon as OnUpdate finds a reason: a skip type in the state machine's
 * data, which wins, or the flag that the MapToGame event sets.
 */
#include "app/procedures/procedure_map.h"

#include "app/features/features.h"
#include "app/procedures/procedure_execute_process.h"
#include "app/procedures/procedure_game.h"
#include "app/procedures/procedure_skip_type.h"
#include "framework/events/event_component.h"

namespace pellor {

void ProcedureMap::OnEnter() {
  // The flag is a member and outlasts a visit, so without this a second visit would start a level
  // at once.
  isToGame = false;
  GameManager::Event->Subscribe(visit, CommonEventType::MapToGame, [this] { isToGame = true; });
  fsm->SetData("IsToGame", false);
  ServicesFeature::RequestAds();
}

void ProcedureMap::OnUpdate(float, float) {
  if (fsm->GetData<ProcedureSkipType>(kSkipTypeSlot) != ProcedureSkipType::None) {
    fsm->ChangeState<ProcedureExecuteProcess>();
  } else if (isToGame) {
    fsm->ChangeState<ProcedureGame>();
  }
}

}  // namespace pellor
