/*
 * Plays the current level on a test board. OnInit has ShowPellorMap build the tiles, and binds the
 * controls only if that worked, because their handlers use the tiles unchecked. A tap passes
 * through SetTileBtnEvent and EnterRack into the rack, and a flight that completes a match calls
 * Match when it lands, which removes the tiles and closes the gap. Winning and losing merely show
 * or hide a panel, worked out from the board's state.
 */
#include "board/editor/pellor_panel_editor.h"

#include "board/editor/developer_scenes.h"
#include "board/play/pellor_panel_data.h"
#include "board/rules/dealing.h"
#include "board/rules/geometry.h"
#include "board/tiles/tile_sprites.h"
#include "engine/layout/binder.h"
#include "framework/events/event_component.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_extension.h"
#include "player/records/level_model.h"

namespace pellor {

PELLOR_COMPONENT(PellorPanelEditor);

namespace {

// Figures for the prop buttons to display. Using a prop takes nothing from them.
constexpr int kShownStock = 999;
constexpr int kShownPrice = 900;
// Flight time to the holding row, and the amount by which each lifted tile arrives later than the
// one before.
constexpr float kHoldingSeconds = 0.2f;

}  // namespace

void PellorPanelEditor::Bind(Binder& bind) {
  UIForm::Bind(bind);
  stage.Bind(bind);
  BIND(Level_Text, Setting_Btn, AddOneTile_Btn, UseCoinContinueLevel_Btn, NextLevel_Btn, skillList, WinPanel, LostPanel,
       animDelayTime);
  // A layout may lack this node, so ShowPellorMap tests it before use.
  bind.Optional("EditorTileParent", EditorTileParent);
}

void PellorPanelEditor::OnInit(const UserData& userData) {
  const int levelNum = LevelModel::Instance().Data.Level;
  WinPanel->SetActive(false);
  LostPanel->SetActive(false);
  AddOneTile_Btn->GetNode()->SetActive(true);
  ShowPellorMap(levelNum);
  Level_Text->SetText(fmt::format("Level {0}{1}", levelNum, tiles ? "" : " cannot be played"));
  // Without tiles the title says that the level cannot be played, and the buttons are left
  // unbound.
  if (tiles) SetBtnEvent();
  UIForm::OnInit(userData);
}

void PellorPanelEditor::OnRelease() {
  // Tiles() answers null from here on.
  tiles.reset();
  TileViews::Clear(stage);
  UIForm::OnRelease();
}

void PellorPanelEditor::ShowPellorMap(int levelNum) {
  random = MakeBoardRandom();
  std::optional<Pellor_LevelData> level = LoadLevel(levelNum);
  DirectionMap directions;
  // Leaving early keeps tiles empty, which is how OnInit learns that the level could not be read
  // or dealt.
  if (!level || !PellorUtil::GetNewData(*level, directions, PellorUtil::PellorKinds(), random)) return;
  tiles.emplace(stage, BoardState(level->AllLayerTileDict, directions), true,
                [this](TileId tile) { SetTileBtnEvent(tile); });
  if (EditorTileParent) EditorTileParent->Destroy();
}

void PellorPanelEditor::SetBtnEvent() {
  GameManager::Event->Subscribe(opening, CommonEventType::WatchAdsToAddThreeBack, [this] { UseCoinContinueLevel(); });
  UseCoinContinueLevel_Btn->OnInit(opening, [this] { UseCoinContinueLevel(); });
  Setting_Btn->OnInit(opening, {});
  NextLevel_Btn->OnInit(opening, [] {
    LevelModel::Instance().SetLevelNum(LevelModel::Instance().Data.Level + 1);
    DeveloperScenes::OpenTestBoard();
  });
  AddOneTile_Btn->OnInit(opening, [this] {
    // Hidden on first use, so each opening of the form gives one extra slot; OnInit shows the
    // button again.
    AddOneTile_Btn->GetNode()->SetActive(false);
    tiles->AddExtraSlot();
  });
  for (int index = 0; const Ref<SkillItem>& button : skillList) {
    button->GetNode()->name = std::to_string(index);
    // The position in skillList is cast to TestProp, so the buttons must be listed in the order
    // undo, lift, magnet, shuffle.
    button->Init(index, opening, [this, index] { HandleSkillEvent(static_cast<TestProp>(index)); });
    button->SetSkillBGImage(LevelModel::Instance().Data.Level);
    button->Show(kShownStock, true, kShownPrice);
    ++index;
  }
}

void PellorPanelEditor::SetTileBtnEvent(TileId tile) {
  if (tiles->State().GetRack().IsFull()) return;
  SoundExtension::PlayAudio("SFX_ClickTile");
  EnterRack(tile);
  // EnterRack has already settled WinPanel, so a last tile that both fills the rack and empties
  // the board counts as a win.
  LostPanel->SetActive(!WinPanel->ActiveSelf() && tiles->State().GetRack().IsFull());
}

void PellorPanelEditor::EnterRack(TileId tile) {
  tiles->MoveToRack(tile);
  RecordChooseTileMove(tile);
  // Tiles in the rack are not counted, so the panel can appear while the last match is still in
  // flight.
  WinPanel->SetActive(tiles->State().BoardCount() + tiles->State().GetHoldingRow().Size() == 0);
}

void PellorPanelEditor::RecordChooseTileMove(std::optional<TileId> tapped) {
  const std::vector<Rack::Move> moves = tiles->State().GetRack().LayOut(tapped);
  // Tiles listed before the tapped one keep their places and are not sent again. If LayOut gives
  // five moves and the tapped tile is third, the third to fifth fly; with no tapped tile, all five
  // do.
  const auto first = tapped ? std::ranges::find(moves, *tapped, &Rack::Move::tile) : moves.begin();
  std::for_each(first, moves.end(), [this](const Rack::Move& move) { TilePosMove(move); });
}

void PellorPanelEditor::TilePosMove(const Rack::Move& move) {
  // The magnet can push tiles in past a full rack, so places beyond the last position share it.
  // With 8 positions, place 9 becomes index 7.
  const int place = std::min(move.place, static_cast<int>(stage.PellorPositions.size()) - 1);
  const float seconds = 0.4f + animDelayTime;
  Tween tween(tiles->NodeOf(move.tile));
  // Stops an earlier flight, which would otherwise pull the tile towards its old place at the same
  // time.
  tween.Kill();
  Motion flight = tween.Sequence()
                      .Append(tween.MoveTo(stage.GetChoosePos(place), seconds))
                      .Join(tween.ScaleTo(PellorUtil::ChangeScale, seconds))
                      .AppendInterval(0.03f);
  if (move.completesMatch) flight.OnComplete(opening, [this, kind = tiles->State().KindOf(move.tile)] { Match(kind); });
}

void PellorPanelEditor::Match(int kind) {
  for (TileItem* tile : tiles->TakeMatch(kind)) tile->DestroyTile(true);
  // The remaining tiles are all laid out again to close the gap.
  RecordChooseTileMove(std::nullopt);
}

void PellorPanelEditor::HandleSkillEvent(TestProp prop) {
  const BoardState& board = tiles->State();
  switch (prop) {
    case TestProp::Undo:
      if (CanUndo(board)) ChooseTileToBackTileItems();
      break;
    case TestProp::Lift:
      // The times add up, so the tiles land one after another: the first takes 0.2 seconds, the
      // second 0.4 and the third 0.6.
      for (float seconds = 0; const TileId tile : TestProps::ChooseLiftedTiles(board, random)) {
        MoveToHoldingRow(tile, seconds += kHoldingSeconds);
      }
      break;
    case TestProp::Magnet:
      // Skips the full-rack test of SetTileBtnEvent, so that no chosen tile is left behind.
      for (const TileId tile : TestProps::ChooseMagnetTiles(board, random)) EnterRack(tile);
      break;
    case TestProp::Shuffle: ChangeTotalTilePos(); break;
  }
}

void PellorPanelEditor::ChooseTileToBackTileItems() {
  if (const std::optional<TileId> tile = ChooseUndoTile(tiles->State())) MoveToHoldingRow(*tile, kHoldingSeconds);
}

void PellorPanelEditor::MoveToHoldingRow(TileId tile, float seconds) {
  // Read before the move, which makes the row longer. With three columns, a row of 4 tiles puts
  // the next in column 1.
  const int column = tiles->State().GetHoldingRow().Size() % kHoldingColumns;
  tiles->MoveToHoldingRow(tile, column);
  Tween(tiles->NodeOf(tile)).MoveTo(stage.GetBackPos(column), seconds);
  // Undoes the scaling that the tile was given on its way to the rack.
  Tween(tiles->NodeOf(tile)).ScaleTo(1, seconds);
}

void PellorPanelEditor::ChangeTotalTilePos() {
  const std::vector<TileId> order = TestProps::ChooseShuffleOrder(tiles->State(), random);
  // Must come before the flights, which ask the state for each tile's new slot. Their times then
  // rise from 0.41 seconds in steps of 0.01.
  tiles->Rearrange(order);
  for (float seconds = 0.4f; const TileId tile : order) {
    Tween tween(tiles->NodeOf(tile));
    tween.Kill();
    tween.MoveTo(tiles->State().SlotOf(tile)->position, seconds += 0.01f).SetEase(Ease::OutSine);
  }
}

void PellorPanelEditor::UseCoinContinueLevel() {
  // Takes back up to one match's worth of tiles. A round that finds no tile to undo does nothing.
  for (int count = 0; count < kMatchSize; ++count) ChooseTileToBackTileItems();
  LostPanel->SetActive(false);
}

}  // namespace pellor
