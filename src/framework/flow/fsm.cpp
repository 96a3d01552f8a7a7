/*
 * Switches states so that the old one is left before the new one is entered.
 */
#include "framework/flow/fsm.h"

namespace pellor {

void Fsm::Update(float elapseSeconds, float realElapseSeconds) {
  if (current) current->OnUpdate(elapseSeconds, realElapseSeconds);
}

void Fsm::Stop() {
  currentName = {};
  // Cleared before OnLeave, so a Stop from inside it finds nothing to leave.
  if (FsmState* left = std::exchange(current, nullptr)) {
    left->visit.Cancel();
    left->OnLeave();
  }
}

void Fsm::Enter(std::string_view name, FsmState& state) {
  Stop();
  current = &state;
  currentName = name;
  state.fsm = this;
  state.OnEnter();
}

}  // namespace pellor
