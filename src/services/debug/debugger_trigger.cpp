/*
 * Counts taps for the life of the component; from the tenth on, each tap marks the debugger as
 * opened in the player's data and shows it.
 */
#include "services/debug/debugger_trigger.h"

#include "framework/debug/debugger_component.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

constexpr int kTapsToOpen = 10;

}  // namespace

PELLOR_COMPONENT(DebuggerTrigger);

void DebuggerTrigger::TriggerClick() {
  if (++debugClickTime < kTapsToOpen) return;
  GameManager::PlayerData->SetHasOpenDebug(true);
  GameManager::GetGameComponent<DebuggerComponent>()->SetActiveWindow(true);
}

}  // namespace pellor
