#pragma once

#include <string>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

enum class SceneType { None, Menu, Map };
enum class SceneChangeType { None, MenuToMap, MenuToGame, MapToGame, GameToMap, HyperToMap, MenuToHyper, MapToHyper };

/// Swaps the scene: a layout that lies behind all the forms.
class SceneComponent final : public KestrumComponent {
 public:
  SceneType GetSceneType() const { return sceneType; }
  void SetSceneType(SceneType type);
  SceneChangeType GetSceneChangeType() const { return sceneChangeType; }
  void SetSceneChangeType(SceneType type);

  /// `onComplete` also runs when the scene cannot be built; the old one then stays.
  void LoadSceneAsync(Owner owner, std::string sceneName, Action onComplete);
  /// A scene is built in one go, so this is 0 or 1.
  float GetPercentComplete() const { return loaded ? 1 : 0; }
  const std::string& ActiveSceneName() const { return activeSceneName; }

  void RefreshMainCamera();

  /// Half the screen's height in world units.
  float OrthographicSize = 1;
  bool IsMainCameraMove = false;
  int GameToMapTimes = 0;

 private:
  SceneType sceneType = SceneType::None;
  SceneChangeType sceneChangeType = SceneChangeType::None;
  Ref<Node> activeScene;
  std::string activeSceneName;
  bool loaded = false;
};

}  // namespace pellor
