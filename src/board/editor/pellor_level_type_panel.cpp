/*
 * Drives the level editor's screen around one draft. Painting, erasing, mirroring and toggling a
 * kind each change the draft and then call ShowTotalNum, which redraws what is derived from it:
 * the total, the grid, the required kinds, the kind count and the palette. Init swaps in another
 * level and ends in the same refresh. The chosen code and the placement mode are not stored; they
 * are read from the name of the toggle that is on, so the palette must be filled before a cell can
 * be painted.
 */
#include "board/editor/pellor_level_type_panel.h"

#include "board/editor/developer_scenes.h"
#include "board/play/pellor_panel_data.h"
#include "board/rules/dealing.h"
#include "board/rules/tile_id.h"
#include "board/tiles/tile_sprites.h"
#include "engine/core/strings.h"
#include "engine/layout/binder.h"
#include "engine/ui/picture.h"
#include "engine/ui/toggle.h"
#include "player/records/level_model.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(Pellor_LevelTypePanel);

namespace {

constexpr Color kRed = Rgb(0xff4a3d);
constexpr Color kGreen = Rgb(0x7be23c);
constexpr Color kNotRequired = Rgb(0x525252);
constexpr int kPaletteTheme = 1;
// The palette entry that is switched on when the palette is first filled.
constexpr int kFirstChosenCode = static_cast<int>(TileMoveDirectionType::None);

/// The name of the toggle that is on, as a number.
int ChosenNumber(const Node* group) {
  const std::vector<Toggle*> toggles = group->GetComponentsInChildren<Toggle>();
  const auto chosen = std::ranges::find_if(toggles, &Toggle::IsOn);
  const std::string name = chosen != toggles.end() ? (*chosen)->GetNode()->name : "";
  const std::optional<int> number = ParseNumber<int>(name);
  // Throws when the name does not parse, so the toggles in both groups must be named with a plain
  // number.
  return number ? *number : throw std::invalid_argument(name + " is Not Int!");
}

}  // namespace

void Pellor_LevelTypePanel::Bind(Binder& bind) {
  BIND(grid, LayerNum_Text, TotalTileNum_Text, PathBtn_Text, TileGroup, TileControlsGroup, ChooseAllTileItems,
       LevelTypeLeft_Btn, LevelTypeRight_Btn, InterpositionRightLevelBtn, LayerNumLeft_Btn, LayerNumRight_Btn,
       PlayLevel_Btn, UpDownBtn, LeftRightBtn, SaveLevelBtn, ClearLevelBtn, TileTypeNum_InputField, LevelNum_InputField,
       HardType_Dropdown, confirmation);
}

void Pellor_LevelTypePanel::Start() {
  BindControls();
  BindGrid();
  // No force is needed: levelIndex starts at 0, so any other stored level number differs from it
  // and is loaded.
  Init(LevelModel::Instance().Data.Level, false);
}

void Pellor_LevelTypePanel::Update() {
  if (Input::Instance().BackPressed()) ChangeScene();
}

void Pellor_LevelTypePanel::BindControls() {
  const auto on = [this](const Ref<Button>& button, Action action) {
    VantorUtility::SetBtnEvent(this, button.Get(), std::move(action));
  };
  // The layer is read when the button is pressed, so the mirror works on whichever layer is shown
  // by then.
  const auto mirror = [this](bool isUpDown) {
    draft.Mirror(layerIndex, isUpDown);
    ShowTotalNum();
  };
  // On level 1 this asks for level 1 again, so Init keeps the draft and merely refreshes the
  // screen.
  on(LevelTypeLeft_Btn, [this] { Init(std::max(levelIndex - 1, 1), false); });
  on(LevelTypeRight_Btn, [this] { Init(levelIndex + 1, false); });
  on(InterpositionRightLevelBtn, [this] { Init(levelIndex + 1, false); });
  on(LayerNumLeft_Btn, [this] { RefreshLayer(std::max(layerIndex - 1, 1)); });
  // There is no upper limit, because RefreshLayer creates the layer it is asked for. Empty ones at
  // the top go when SaveLocal trims them.
  on(LayerNumRight_Btn, [this] { RefreshLayer(layerIndex + 1); });
  on(UpDownBtn, [mirror] { mirror(true); });
  on(LeftRightBtn, [mirror] { mirror(false); });
  on(PlayLevel_Btn, [this] { ChangeScene(); });
  on(SaveLevelBtn, [this] { AskToSave(); });
  on(ClearLevelBtn, [this] { Confirm("是否删除当前关卡内容？", kBlack, [this] { Init(levelIndex, true); }); });

  TileTypeNum_InputField->onEndEdit.Set(this, [this](const std::string&) { SetInputNum(); });
  // Text that is not a number falls back to the level already open, and Init then writes that
  // number over it.
  LevelNum_InputField->onEndEdit.Set(
      this, [this](const std::string& text) { Init(ParseNumber<int>(text).value_or(levelIndex), false); });
  // A position in this list is cast straight to TileLevelHardType, and Init casts the other way,
  // so the order must match the values of that enum.
  HardType_Dropdown->SetOptions({"Normal", "Hard", "Heroic"});
  HardType_Dropdown->onValueChanged.Set(
      this, [this](int index) { draft.level.TileLevelHardType = static_cast<TileLevelHardType>(index); });
}

void Pellor_LevelTypePanel::BindGrid() {
  const auto paint = [this](int cell) {
    draft.Place(layerIndex, cell, curChooseTileIndex(), curControlIndex());
    ShowTotalNum();
  };
  grid->onTilePressed.Set(this, paint);
  // Bare ground takes a tile only if its neighbours are free. A press on an existing tile skips
  // that test and just repaints it, since the cell is already taken.
  grid->onGroundPressed.Set(this, [this, paint](int cell) {
    if (draft.IsCanAddTile(layerIndex, cell)) paint(cell);
  });
  grid->onTileErased.Set(this, [this](int cell) {
    draft.Remove(layerIndex, cell, curControlIndex());
    ShowTotalNum();
  });
}

int Pellor_LevelTypePanel::curChooseTileIndex() const { return ChosenNumber(TileGroup.Get()); }

PlacementMode Pellor_LevelTypePanel::curControlIndex() const {
  return static_cast<PlacementMode>(ChosenNumber(TileControlsGroup.Get()));
}

void Pellor_LevelTypePanel::Init(int levelNum, bool isForceRefresh) {
  // Forcing replaces the draft even when the number is the same, which drops the edits made to it.
  if (isForceRefresh || levelNum != levelIndex) {
    levelIndex = levelNum;
    LevelModel::Instance().SetLevelNum(levelNum);
    const std::optional<Pellor_LevelData> level = LoadLevel(levelNum);
    draft = level ? LevelDraft{*level} : LevelDraft::Blank(levelNum);
    HardType_Dropdown->SetValueSilently(static_cast<int>(draft.level.TileLevelHardType));
    // Filled before ShowTotalNum runs, because SetInputNum there reads this field back and would
    // otherwise keep the number typed for the previous level.
    TileTypeNum_InputField->SetText(std::to_string(draft.level.TotalItemNum));
    PathBtn_Text->SetText(RecordedLevelFolder());
    RefreshLayer(draft.HighestLayer());
  }
  // Done even when nothing was loaded, so that a rejected entry does not stay in the field.
  LevelNum_InputField->SetText(std::to_string(levelIndex));
  ShowTotalNum();
}

void Pellor_LevelTypePanel::RefreshLayer(int layer) {
  layerIndex = layer;
  LayerNum_Text->SetText(std::to_string(layer));
  // Asking for a layer adds it.
  draft.level.AllLayerTileDict[layer];
  grid->Show(draft.level.AllLayerTileDict, layerIndex, true);
}

void Pellor_LevelTypePanel::ShowTotalNum() {
  const int total = draft.level.TotalCount();
  TotalTileNum_Text->SetText(fmt::format("总数:{0}", total));
  // White means the tiles can be split into whole matches. With a match size of 3, a total of 30
  // is white and 31 is red.
  TotalTileNum_Text->color = total % kMatchSize == 0 ? kWhite : kRed;
  grid->Show(draft.level.AllLayerTileDict, layerIndex, false);
  // Must come before the calls below: SetInputNum uses the number of required kinds as its lower
  // limit, and ShowChooseItemObjs colours its buttons by them.
  draft.RefreshRequiredKinds();
  SetInputNum();
  ShowAllTileItem();
  ShowChooseItemObjs();
}

void Pellor_LevelTypePanel::ShowAllTileItem() {
  const std::map<int, Sprite> sprites = PellorUtil::AllPellorSprites(kPaletteTheme, true);
  const std::vector<Node*> entries = VantorUtility::FillObjectWithFirstChild(TileGroup.Get(), std::ssize(sprites));
  PellorUtil::Histogram counts = PellorUtil::CountCodes(draft.level.AllLayerTileDict);
  // Entries and sprites advance together, so there must be at least one entry for each sprite.
  for (auto entry = entries.begin(); const auto& [code, sprite] : sprites) {
    const UICommonController& parts = *(*entry++)->GetComponent<UICommonController>();
    // ChosenNumber reads this name back as the code to paint.
    parts.GetNode()->name = std::to_string(code);
    for (const Ref<Picture>& image : parts.Images) image->sprite = sprite;
    parts.Texts.at(0)->SetText(counts[code] > 0 ? std::to_string(counts[code]) : "");
    // A code with four tiles shows a red 4, since one is left over from a match of three; with six
    // it shows a green 6.
    parts.Texts.at(0)->color = counts[code] % kMatchSize == 0 ? kGreen : kRed;
    // Only the first fill chooses a code. Doing so on later refreshes would undo the user's own
    // choice after each edit.
    if (isFist && code == kFirstChosenCode) parts.Toggle.at(0)->SetOn(true);
  }
  isFist = false;
}

void Pellor_LevelTypePanel::ShowChooseItemObjs() {
  const std::vector<int> kinds = PellorUtil::PellorKinds();
  VantorUtility::FillObjectWithFirstChild<Button>(
      ChooseAllTileItems.Get(), std::ssize(kinds), [&](int index, Button& button) {
        const int kind = kinds[index];
        auto* picture = button.GetNode()->GetComponent<Picture>();
        button.GetNode()->name = std::to_string(kind);
        picture->sprite = PellorUtil::GetTileSprite(kind);
        picture->color = std::ranges::count(draft.level.TileItemArray, kind) > 0 ? kWhite : kNotRequired;
        // The kind is captured by value, because the list it comes from is gone by the time the
        // button is pressed.
        VantorUtility::SetBtnEvent(this, &button, [this, kind] {
          draft.ToggleRequiredKind(kind);
          ShowTotalNum();
        });
      });
}

void Pellor_LevelTypePanel::SetInputNum() {
  // Text that is not a number counts as the draft's own value.
  const int typed = ParseNumber<int>(TileTypeNum_InputField->GetText()).value_or(draft.level.TotalItemNum);
  const int required = static_cast<int>(draft.level.TileItemArray.size());
  const int available = static_cast<int>(PellorUtil::PellorKinds().size());
  // With 5 kinds required and 20 available, 3 becomes 5, 30 becomes 20 and 12 stays. The lower
  // limit is applied last, so it wins if the two ever cross, a case in which std::clamp would be
  // undefined.
  TileTypeNum_InputField->SetText(std::to_string(std::max(required, std::min(typed, available))));
}

void Pellor_LevelTypePanel::AskToSave() {
  const int total = draft.level.TotalCount();
  // A total that makes whole matches is saved at once; otherwise the user has to confirm first.
  if (total % kMatchSize == 0) return SaveLocal();
  Confirm(fmt::format("当前总数为{0},不是3的倍数！", total), kRed, [this] { SaveLocal(); });
}

void Pellor_LevelTypePanel::SaveLocal() {
  draft.level.AllLayerTileDict.Trim();
  // SetInputNum corrects only the text, so this is where the typed number reaches the draft.
  draft.level.TotalItemNum = ParseNumber<int>(TileTypeNum_InputField->GetText()).value_or(draft.level.TotalItemNum);
}

// The one confirmation box serves each question. Its first button dismisses it and its second runs
// the action.
void Pellor_LevelTypePanel::Confirm(const std::string& question, Color color, Action onConfirmed) {
  Node* box = confirmation->GetNode();
  box->SetActive(true);
  confirmation->Texts.at(0)->SetText(question);
  confirmation->Texts.at(0)->color = color;
  VantorUtility::SetBtnEvent(this, confirmation->Btns.at(0).Get(), [box] { box->SetActive(false); });
  VantorUtility::SetBtnEvent(this, confirmation->Btns.at(1).Get(), [box, onConfirmed = std::move(onConfirmed)] {
    // Hidden before the action runs, so that an action which asked a further question would not
    // have its box closed again.
    box->SetActive(false);
    onConfirmed();
  });
}

void Pellor_LevelTypePanel::ChangeScene() {
  // Saves without the question in AskToSave, whatever the total.
  SaveLocal();
  DeveloperScenes::OpenTestBoard();
}

}  // namespace pellor
