#pragma once

#include <set>
#include <string>

#include "app/screens/splash_loading_menu_manager.h"
#include "framework/flow/fsm.h"
#include "framework/tasks/condition_trigger_task.h"

namespace pellor {

/// Reads the data tables and starts the services, one at a time, moving the splash screen's bar along.
class ProcedureResourcesPreload final : public FsmState {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave() override;

  void QueueTable(const std::string& name);
  void Queue(ConditionTriggerTask task);
  void CountFinishedTask();

  TaskPool preloadTaskPool;
  Ref<SplashLoadingMenuManager> splash;
  std::set<std::string> tablesBeingRead;
  int totalTaskCount = 0;
  int finishedTaskCount = 0;
};

}  // namespace pellor
