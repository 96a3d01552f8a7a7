#pragma once

#include "framework/flow/fsm.h"

namespace pellor {

/// Loads the scene named by "NextSceneName". The map and the levels share one scene, so nothing leads here.
class ProcedureChangeScene final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  std::string loadedSceneName;
};

}  // namespace pellor
