/*
 * Shows the objectives panel after raising the level and adding progress to two objectives, so
 * that it has something to display.
 */
#include "drive/samples.h"
#include "framework/ui/game_ui_component.h"
#include "league/objectives/objective_component.h"
#include "league/objectives/objective_panel.h"
#include "player/data/player_data_component.h"

namespace pellor {

DRIVE_SAMPLE(ObjectivePanel) {
  GameManager::PlayerData->SetNowLevel(30);
  GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Pass_Levels, 1);
  GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Clear_Tiles, 210);
  GameManager::UI->ShowUIForm<ObjectivePanel>();
}

}  // namespace pellor
