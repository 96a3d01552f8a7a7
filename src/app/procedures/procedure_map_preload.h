#pragma once

#include "framework/flow/fsm.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {

/// Readies the map's forms, at start-up and after every level, and then swaps whatever is on screen for them.
class ProcedureMapPreload final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void Preload(std::string_view formName);

  /// The forms that are still being built or initialised.
  std::vector<std::string_view> preloading;
};

}  // namespace pellor
