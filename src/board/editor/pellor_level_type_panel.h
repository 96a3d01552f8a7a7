#pragma once

#include <string>

#include "board/editor/draft_grid.h"
#include "board/editor/level_draft.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "framework/ui/ui_common_controller.h"

namespace pellor {

/// The level editor: a developer's scene for laying out one level with the mouse. The left button paints the chosen
/// code and the right one rubs out. Edits live only here; saving writes no file.
class Pellor_LevelTypePanel final : public Component {
 public:
  /// Loads a level, which also becomes the player's current one.
  void Init(int levelNum, bool isForceRefresh);
  void RefreshLayer(int layer);
  /// Drops the empty layers from the top and gathers the level's values.
  void SaveLocal();
  const Pellor_LevelData& Level() const { return draft.level; }

 private:
  void Bind(Binder& bind) override;
  void Start() override;
  void Update() override;
  void BindControls();
  void BindGrid();

  int curChooseTileIndex() const;
  PlacementMode curControlIndex() const;
  void ShowTotalNum();
  void ShowAllTileItem();
  void ShowChooseItemObjs();
  void SetInputNum();
  void AskToSave();
  void Confirm(const std::string& question, Color color, Action onConfirmed);
  void ChangeScene();

  Ref<DraftGrid> grid;
  Ref<Text> LayerNum_Text, TotalTileNum_Text, PathBtn_Text;
  Ref<Node> TileGroup, TileControlsGroup, ChooseAllTileItems;
  Ref<Button> LevelTypeLeft_Btn, LevelTypeRight_Btn, InterpositionRightLevelBtn, LayerNumLeft_Btn, LayerNumRight_Btn,
      PlayLevel_Btn, UpDownBtn, LeftRightBtn, SaveLevelBtn, ClearLevelBtn;
  Ref<InputField> TileTypeNum_InputField, LevelNum_InputField;
  Ref<Dropdown> HardType_Dropdown;
  Ref<UICommonController> confirmation;

  LevelDraft draft;
  int levelIndex = 0;
  int layerIndex = 1;
  /// The palette has not been built yet.
  bool isFist = true;
};

}  // namespace pellor
