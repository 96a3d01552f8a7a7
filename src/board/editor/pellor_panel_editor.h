#pragma once

#include <optional>
#include <vector>

#include "board/props/skill_item.h"
#include "board/tiles/tile_views.h"
#include "engine/core/random.h"
#include "framework/ui/ui_form.h"

namespace pellor {

/// The editor's test board: the current level with four free props and nothing at stake. It saves nothing but the level
/// number.
class PellorPanelEditor final : public UIForm {
 public:
  /// Null when the level could not be built.
  const TileViews* Tiles() const { return tiles ? &*tiles : nullptr; }

 private:
  enum class TestProp { Undo, Lift, Magnet, Shuffle };

  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  void SetBtnEvent();
  void ShowPellorMap(int levelNum);

  void SetTileBtnEvent(TileId tile);
  void EnterRack(TileId tile);
  void RecordChooseTileMove(std::optional<TileId> tapped);
  void TilePosMove(const Rack::Move& move);
  void Match(int kind);

  void HandleSkillEvent(TestProp prop);
  void ChooseTileToBackTileItems();
  void MoveToHoldingRow(TileId tile, float seconds);
  void ChangeTotalTilePos();
  void UseCoinContinueLevel();

  BoardStage stage;
  Ref<Text> Level_Text;
  Ref<DelayButton> Setting_Btn, AddOneTile_Btn, UseCoinContinueLevel_Btn, NextLevel_Btn;
  std::vector<Ref<SkillItem>> skillList;
  Ref<Node> WinPanel, LostPanel, EditorTileParent;
  /// Added to every move in the rack.
  float animDelayTime = 0;

  std::optional<TileViews> tiles;
  Random random;
};

}  // namespace pellor
