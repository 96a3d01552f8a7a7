/*
 * Tracks the scene type and swaps the scene layout asynchronously.
 */
#include "framework/scene/scene_component.h"

#include "engine/core/log.h"
#include "engine/layout/layouts.h"
#include "engine/scene/screen.h"

namespace pellor {

void SceneComponent::SetSceneType(SceneType type) {
  // Must come before the assignment, because the transition is worked out from the old
  // `sceneType`.
  SetSceneChangeType(type);
  sceneType = type;
}

void SceneComponent::SetSceneChangeType(SceneType type) {
  Log::Info("SetSceneChangeType:{0}=>{1}", EnumName(sceneType), EnumName(type));
  if (sceneType == SceneType::Menu && type == SceneType::Map) sceneChangeType = SceneChangeType::MenuToMap;
}

void SceneComponent::LoadSceneAsync(Owner owner, std::string sceneName, Action onComplete) {
  loaded = false;
  Layouts::InstantiateAsync(this, sceneName, node, [=, this](Node* scene) {
    if (scene) {
      // The old scene goes only once its successor exists, so a failed build leaves it on screen.
      if (activeScene) activeScene->Destroy();
      activeScene = scene;
      activeSceneName = sceneName;
    }
    loaded = true;
    if (owner.Alive()) Invoke(onComplete);
  });
}

void SceneComponent::RefreshMainCamera() {
  // A canvas twice the reference height gives 2.
  OrthographicSize = Screen::Canvas().Size().y / kReferenceSize.y;
  IsMainCameraMove = false;
}

}  // namespace pellor
