#pragma once

#include "framework/flow/fsm.h"

namespace pellor {

/// Plays the map's steps after an arrival, and waits until the last has ended.
class ProcedureExecuteProcess final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  /// A popup of one of the steps asked for a level. The play buttons end every step and then ask, so the request is
  /// kept here rather than lost between this state and the map's.
  bool isToGame = false;
};

}  // namespace pellor
