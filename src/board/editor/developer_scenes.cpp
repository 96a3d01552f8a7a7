/*
 * Switches between the level editor and the test board by loading the scene of one or the other.
 * The board's scene shows its panel on starting and gives it OpenEditor as hide action, so closing
 * the panel leads back to the editor.
 */
#include "board/editor/developer_scenes.h"

#include "board/editor/pellor_panel_editor.h"
#include "framework/game_manager.h"
#include "framework/scene/scene_component.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {
namespace {

/// What the scene "game" holds.
class TestBoardScene final : public Component {
  void Start() override {
    GameManager::UI->ShowUIForm<PellorPanelEditor>(
        this, [this](PellorPanelEditor& board) { board.SetHideAction(this, DeveloperScenes::OpenEditor); });
  }
};

PELLOR_COMPONENT(TestBoardScene);

}  // namespace

// The back key set here stays in force on the test board, where hiding the panel in turn runs its
// hide action.
void DeveloperScenes::OpenEditor() {
  GameManager::UI->HideAllUIForm();
  // The editor reads the key itself.
  GameManager::UI->onBackKey = [] { GameManager::UI->HideUIForm<PellorPanelEditor>(); };
  GameManager::Scene->LoadSceneAsync({}, "Pellor_LevelTypePanel", {});
}

void DeveloperScenes::OpenTestBoard() { GameManager::Scene->LoadSceneAsync({}, "game", {}); }

}  // namespace pellor
