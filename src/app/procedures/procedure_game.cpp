#include "app/procedures/procedure_game.h"

#include "app/features/features.h"
#include "app/procedures/procedure_map_preload.h"
#include "app/procedures/procedure_skip_type.h"
#include "engine/scene/scene.h"
#include "framework/data/data_node_component.h"
#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/tasks/task_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

constexpr int kBoardDrawCalls = 20;

}  // namespace

void ProcedureGame::OnEnter() {
  isToMap = false;
  // Play is where the frames are spent, so a level keeps to fewer draw calls than other screens, from the way in.
  Scene::Instance().SetMostDrawCalls(kBoardDrawCalls);
  GameManager::Event->Subscribe(visit, CommonEventType::GameToMap, [this] { isToMap = true; });

  RewardsFeature::ReleaseAll();
  GameManager::Process->UnregisterAll();
  GameManager::Task->ClearAllDelayTriggerTasks();
  GameManager::DataNode->SetData("NowLevel", GameManager::PlayerData->NowLevel());

  // A background that fails to load costs the level only its scenery: the board opens all the same. A board that
  // fails to load goes back to the map, rather than leaving the player on an empty screen.
  const auto showBoard = [this](UIForm* background) {
    GameManager::UI->HideAllUIForm({background});
    GameManager::UI->ShowUIForm("PellorPanel", visit, {}, [this] { isToMap = true; });
  };
  GameManager::UI->ShowUIForm(
      "MapMainBGPanel", visit, [=](UIForm& background) { showBoard(&background); }, [=] { showBoard(nullptr); });

  GameManager::PlayerData->SetWinLastGame(false);
  ObjectivesFeature::RememberIncomplete();
}

void ProcedureGame::OnLeave() { Scene::Instance().SetMostDrawCalls(0); }

void ProcedureGame::OnUpdate(float, float) {
  if (!isToMap) return;
  fsm->SetData(kSkipTypeSlot, ProcedureSkipType::GameToMap);
  fsm->ChangeState<ProcedureMapPreload>();
}

}  // namespace pellor
