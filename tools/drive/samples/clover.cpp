/*
 * Shows the clover event's forms over a chain of tasks already under way. Whichever sample runs
 * first sets up the manager, and later ones in the same run reuse it.
 */
#include "drive/samples.h"
#include "events/clover/collect_clover_task_manager.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"

namespace pellor {

namespace {

/// The game never creates the event's manager, so its samples do.
void ShowMidChain(std::string_view form) {
  GameManager::PlayerData->SetNowLevel(30);
  // Setting up once keeps the accepted task and the 22 collected from being applied again.
  if (!GameManager::Task->CollectCloverTaskManager) {
    GameManager::Task->CreateTaskManager(GameManager::Task->CollectCloverTaskManager);
    Clover().OnInit();
    Clover().AcceptNextTask();
    Clover().SetTotalCollectNum(22);
  }
  GameManager::UI->ShowUIForm(form);
}

}  // namespace

DRIVE_SAMPLE(MapTaskBarManager) { ShowMidChain("MapTaskBarManager"); }
DRIVE_SAMPLE(MapTaskMenu) { ShowMidChain("MapTaskMenu"); }
DRIVE_SAMPLE(MapTaskUnlockMenu) { ShowMidChain("MapTaskUnlockMenu"); }

}  // namespace pellor
