#pragma once

#include "framework/flow/fsm.h"

namespace pellor {

/// A level: clears away what the map left running, and shows the board over the background.
class ProcedureGame final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave() override;

  bool isToMap = false;
};

}  // namespace pellor
