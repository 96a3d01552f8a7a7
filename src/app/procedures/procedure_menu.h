#pragma once

#include "app/screens/splash_loading_menu_manager.h"
#include "framework/flow/fsm.h"

namespace pellor {

/// Starts the music and lets the splash screen bring its logo in.
class ProcedureMenu final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  Ref<SplashLoadingMenuManager> splash;
  bool splashFailed = false;
};

}  // namespace pellor
