/*
 * Creates the framework's services one after another under the GameManager root, which the first
 * call brings into being. Each service with a property is published there before it wakes, so one
 * that wakes later can already reach those added above it.
 */
#include "framework/framework.h"

#include "framework/data/data_node_component.h"
#include "framework/data/data_table_component.h"
#include "framework/debug/debugger_component.h"
#include "framework/events/event_component.h"
#include "framework/flow/fsm.h"
#include "framework/flow/process_component.h"
#include "framework/localization/localization_component.h"
#include "framework/resources/download_component.h"
#include "framework/resources/object_pool_component.h"
#include "framework/resources/resource_component.h"
#include "framework/scene/input_component.h"
#include "framework/scene/scene_component.h"
#include "framework/sound/sound_component.h"
#include "framework/tasks/activity_component.h"
#include "framework/tasks/task_component.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {

void AddFrameworkComponents() {
  GameManager::Add(GameManager::DataTable);
  GameManager::Add(GameManager::DataNode);
  // Procedure keeps its machine inside this component, so it must exist before a procedure is
  // started.
  GameManager::Add(GameManager::Fsm);
  GameManager::Add(GameManager::Procedure);
  GameManager::Add(GameManager::ObjectPool);
  GameManager::Add(GameManager::Resource);
  GameManager::Add(GameManager::Download);
  GameManager::Add(GameManager::Event);
  GameManager::Add(GameManager::Sound);
  GameManager::Add(GameManager::Scene);
  GameManager::Add(GameManager::Process);
  GameManager::Add(GameManager::Localization);
  GameManager::Add(GameManager::UI);
  GameManager::Add(GameManager::Task);
  // These last three have no property in GameManager and are looked up by class with
  // GetGameComponent.
  GameManager::Add<InputComponent>();
  GameManager::Add<ActivityComponent>();
  GameManager::Add<DebuggerComponent>();
}

}  // namespace pellor
