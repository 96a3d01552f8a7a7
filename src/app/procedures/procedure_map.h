#pragma once

#include "framework/flow/fsm.h"

namespace pellor {

/// The home screen, waiting for the player to start a level.
class ProcedureMap final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  bool isToGame = false;
};

}  // namespace pellor
