/*
 * Stops the sounds, resets the steps, clears pools and resources, and then loads the named scene.
 * The load's callback only notes the name, and the change of state waits for an update that finds
 * "map" there.
 */
#include "app/procedures/procedure_change_scene.h"

#include "app/procedures/procedure_map.h"
#include "engine/audio/audio.h"
#include "framework/flow/process_component.h"
#include "framework/resources/object_pool_component.h"
#include "framework/resources/resource_component.h"
#include "framework/scene/scene_component.h"

namespace pellor {

void ProcedureChangeScene::OnEnter() {
  // Without this, a name left from an earlier visit would let the next update move on before the
  // new scene has loaded.
  loadedSceneName.clear();
  Audio::Instance().StopAll();
  GameManager::Process->OnReset();
  GameManager::ObjectPool->DestroyAllObjectPools();
  GameManager::Resource->Clear();
  const auto name = fsm->GetData<std::string>("NextSceneName");
  GameManager::Scene->LoadSceneAsync(visit, name, [this, name] { loadedSceneName = name; });
}

void ProcedureChangeScene::OnUpdate(float, float) {
  if (loadedSceneName == "map") fsm->ChangeState<ProcedureMap>();
}

}  // namespace pellor
