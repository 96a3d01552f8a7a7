#pragma once

#include "framework/flow/fsm.h"

namespace pellor {

/// Applies the saved language and mutes, and readies the forms and the display.
class ProcedureLaunch final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace pellor
