/*
 * Passes the game flow's requests on to the climb event's manager and its entrance on the home
 * screen. The flight needs both an open home screen and a running event, and is skipped otherwise.
 */
#include "app/features/features.h"
#include "events/climb/climb_beanstalk_entrance.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/ui/game_ui_component.h"
#include "map/home/map_top_panel_manager.h"

namespace pellor::ClimbFeature {

void CreateTaskManager() { GameManager::Task->CreateTaskManager(GameManager::Task->ClimbBeanstalkTaskManager); }

bool CheckActivityState() { return Climb().CheckActivityState(); }

void FlyReward() {
  const auto* home = GameManager::UI->GetUIForm<MapTopPanelManager>();
  if (home && Climb().ActivityIsOpen()) home->climbBeanstalkEntrance->FlyReward();
}

}  // namespace pellor::ClimbFeature
