/*
 * Hosts one attempt at a level and connects it to the screen. OnShowInit has StartLevel load the
 * record and build a Play, which owns the attempt and the helpers that work on it; OnRelease
 * destroys it. The attempt's signals refresh the bars, praise matches and start the win or loss
 * sequence. Both sequences close the touch gate for Outcome, which also tells the panel that a
 * popup is on its way. Before a start and after a release play is null, so calls from outside test
 * it first.
 */
#include "board/play/pellor_panel.h"

#include <limits>

#include "board/play/current_level.h"
#include "board/play/idle_hint.h"
#include "board/play/level_outcome.h"
#include "board/popups/game_setting_panel.h"
#include "board/popups/shop_buy_item_panel.h"
#include "board/props/prop_introduction.h"
#include "board/props/props.h"
#include "board/rules/geometry.h"
#include "board/tiles/effects.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "framework/constant.h"
#include "framework/flow/procedure_util.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/ads/ad_events.h"
#include "services/core/firebase_component.h"
#include "widgets/guides/game_play_guide.h"
#include "widgets/guides/game_rule_line.h"

namespace pellor {

PELLOR_COMPONENT(PellorPanel);

namespace {

// How far outside its place each bar starts: the top one above, the bottom one below.
constexpr float kBarSlide = 300;
// The pause between the deciding move and its popup.
constexpr float kOutcomeDelay = 0.4f;
constexpr int kContinuePrice = 900;
constexpr Vec2 kBelowTheScreen{0, -2};
/// Kept between the board and the tiles that the holding row may take above the rack.
constexpr float kHoldingRowGap = 16;

void SlideIn(Node* bar, float fromY) {
  // Ends a slide still running from an earlier showing, so that two do not move the bar at once.
  Tween(bar).Kill();
  bar->anchoredPosition = {0, fromY};
  Tween(bar).AnchorMoveYTo(0, 0.4f).SetEase(Ease::OutBack);
}

}  // namespace

/// Everything that lasts for one attempt.
struct PellorPanel::Play {
  Play(PellorPanel& panel, PellorPanelData data, Random random, const PropInfo* introduced)
      : attempt(panel.stage, panel.CanvasGroup.Get(), std::move(data), random, !introduced),
        props(attempt, panel.propBar, panel.Prop_Parent.Get()),
        introduction(attempt, panel.propBar, introduced),
        hint(attempt, panel.propBar) {}

  // Declared first, so it is built before the helpers that are given a reference to it and
  // destroyed after them.
  Attempt attempt;
  Props props;
  PropIntroduction introduction;
  IdleHint hint;
};

PellorPanel::PellorPanel() = default;
// Defined here because destroying the pointer to Play needs the complete type, which the header
// does not have.
PellorPanel::~PellorPanel() = default;

void PellorPanel::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  stage.Bind(bind);
  propBar.Bind(bind);
  propOffer.Bind(bind);
  rackWarning.Bind(bind);
  praise.Bind(bind);
  BIND(Level_Text, LevelBar_Image, SettingImage, SettingSprites, Setting_Btn, Editor_Btn, CanvasGroup, Top, Bottom,
       Prop_Parent, LevelBarOverPos_Trans, BoardRoom, BoardCentre);
}

void PellorPanel::OnInit(const UserData& userData) {
  GameManager::Event->Fire(CommonEventType::ChangBGImageID, GameManager::PlayerData->BGImageIndex());
  CenterForm::OnInit(userData);
}

void PellorPanel::OnShowInit() {
  // Not in `OnInit`, whose frame has had the whole layout to build already.
  Log::Catching("Starting the level", [this] { StartLevel(); });
  // play is still null if StartLevel found no data or failed before building it.
  CanvasGroup->SetActive(play != nullptr);
  // A level that cannot be read or dealt goes back to the map, rather than leaving the player on an empty board.
  if (!play) ProcedureUtil::ProcedureGameToMap();
  CenterForm::OnShowInit();
}

void PellorPanel::StartLevel() {
  Random random = MakeBoardRandom();
  std::optional<PellorPanelData> data = PellorPanelData::InitData(random);
  if (!data) return;
  RewardManager::Instance().RegisterItemFlyReceiver(opening, this);
  // Null when this level introduces no prop. In that case the tiles fall in and the opening sound
  // is played.
  const PropInfo* introduced = PropIntroduction::RefreshSkillUnlockData(data->LevelNum);
  play = std::make_unique<Play>(*this, std::move(*data), random, introduced);

  Attempt& attempt = play->attempt;
  DressForLevel(attempt);
  Listen(attempt);
  // Called by hand for the first state, as onRackChanged fires only on later changes.
  RefreshRack();
  if (!introduced) Delay(attempt, 0.6f, [] { SoundExtension::PlayAudio(SoundType::PellorOpen); });
  Delay(attempt, 1, [this] { RefreshLevelBar(); });
  if (attempt.data.LevelNum == 1) Delay(attempt, 1.8f, [this] { ShowGamePlayGuide(); });
}

void PellorPanel::DressForLevel(const Attempt& attempt) {
  const Pellor_LevelData& level = attempt.data.PellorData;
  const bool enlarge = GameManager::Firebase->GetBool(Constant::RemoteConfig::If_Use_ChangeSize_ByMove, false);
  stage.PellorParent->scale = Vec2(level.BoardScale(enlarge));
  stage.PellorParent->anchoredPosition = level.BoardOffset();
  // Must follow the scale and offset above, because it measures where they put the tiles on the
  // canvas.
  CentreBoard(attempt.State());
  Level_Text->SetParameterValue("{0}", attempt.data.LevelNum);
  Level_Text->SetMaterialPreset(CurrentLevel::TitlePreset());
  // There must be a sprite for each difficulty, in the order of its numbers.
  SettingImage->sprite = SettingSprites.at(CurrentLevel::Difficulty());
  LevelBar_Image->fillAmount = 0;

  Setting_Btn->OnReset();
  Setting_Btn->OnInit(attempt, [] {
    GameManager::UI->ShowUIForm<GameSettingPanel>();
    CurrentLevel::Record("Level_Setting");
  });
  Editor_Btn->OnInit(attempt, {});
}

void PellorPanel::CentreBoard(const BoardState& board) {
  // Clears the shift left by an earlier level, which would otherwise be part of what is measured
  // below.
  BoardCentre->anchoredPosition = Vec2(0);
  const std::vector<TileId> tiles = board.BoardTiles();
  if (tiles.empty()) return;
  // Starts inside out, so that the first tile replaces both corners.
  Rect reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const TileId tile : tiles) {
    const Vec2 at = board.SlotOf(tile)->position;
    // A slot's position is the centre of its tile, so half a tile is added on each side.
    reach = {glm::min(reach.min, at - kTileSize / 2.0f), glm::max(reach.max, at + kTileSize / 2.0f)};
  }
  // The tiles as a whole stand in the middle of the room, which a taller screen makes taller; the level's own offset
  // only moves them within it. They keep clear of the holding row's place above the rack, and of the top bar first.
  const Rect tilesOnCanvas = stage.PellorParent->ToCanvas().Bounds(reach);
  const Rect room = BoardRoom->CanvasRect();
  const float half = tilesOnCanvas.Size().y / 2;
  // The bottom bar may be sliding in, so its present offset is taken out. With the bar at -300 and
  // the row measured at 100, the row will come to rest at 400.
  const float holdingRowTop =
      stage.BackTileTrans[0]->CanvasPosition().y - Bottom->anchoredPosition.y + kTileSize.y / 2 + kHoldingRowGap;
  float centre = room.Center().y;
  centre = std::max(centre, holdingRowTop + half);
  // Applied last, so the top bar wins when there is not enough height for both. In a room from 400
  // to 1200 with the row's top at 600, tiles 700 high move from centre 800 to 950 and then back to
  // 850.
  centre = std::min(centre, room.max.y - half);
  // The shift was reset to 0 above, so this difference is the whole of it.
  BoardCentre->anchoredPosition.y = centre - tilesOnCanvas.Center().y;
}

void PellorPanel::Listen(Attempt& attempt) {
  attempt.onRackChanged.Add(attempt, [this] { RefreshRack(); });
  attempt.onMatch.Add(attempt, [this](int taps) { praise.RecordComb(play->attempt, taps, Prop_Parent.Get()); });
  attempt.onTileVanished.Add(attempt, [this] { RefreshLevelBar(); });
  // RecordWin runs as the argument, before the sequence begins, so the win is recorded even if the
  // level is left during the pause.
  attempt.onWon.Add(attempt, [this, &attempt] { Launch(attempt, WinAnim(LevelOutcome::RecordWin(attempt.data))); });
  attempt.onLost.Add(attempt, [this, &attempt] {
    LevelOutcome::RecordLoss();
    Launch(attempt, ShowLoseItemPanel());
  });

  EventComponent& events = *GameManager::Event;
  events.Subscribe(attempt, CommonEventType::WatchAdsToAddThreeBack, [this] { ContinueLevel(); });
  events.Subscribe(attempt, CommonEventType::UseCoinToAddThreeBack, [this] { ContinueLevel(); });
  events.Subscribe(attempt, CommonEventType::ChangeTileIconID, [&attempt] { attempt.tiles.ChangeAllTileIcon(); });
  events.Subscribe<RewardAdEarnedRewardEventArgs>(attempt,
                                                  [this](const auto&) { propOffer.Refresh(CurrentAttempt()); });
  Application::Instance().onPause.Add(attempt, [this](bool paused) {
    if (paused) return;
    // Drops a check that is still waiting, so two resumes in quick succession lead to one.
    resumeCheck.Cancel();
    Delay(resumeCheck, 0.06f, [this] { OnResumed(); });
  });
}

void PellorPanel::OnShow(const UserData& userData) {
  CenterForm::OnShow(userData);
  SlideIn(Top.Get(), kBarSlide);
  SlideIn(Bottom.Get(), -kBarSlide);
}

void PellorPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (play) play->hint.RecordLastTouchTime();
  CenterForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void PellorPanel::OnRelease() {
  resumeCheck.Cancel();
  // The panel's pointer is null before the old Play is destroyed, so CurrentAttempt answers null
  // meanwhile. The Play is gone by the end of this condition, before the forms are hidden.
  if (std::exchange(play, nullptr)) {
    // These make sense only over the attempt that opened them.
    for (const char* form :
         {"ShopBuyItemPanel", "GameSettingPanel", "CommonGuideMenu", "GamePlayGuide", "GameRuleLine"}) {
      GameManager::UI->HideUIForm(form);
    }
  }
  TileViews::Clear(stage);
  RecycleEffects(Prop_Parent.Get());
  Tween(LevelBar_Image).Kill();
  rackWarning.ShowRedBottomBG(false);
  propOffer.Refresh(nullptr);
  praise.Hide();
  CenterForm::OnRelease();
}

Attempt* PellorPanel::CurrentAttempt() const { return play ? &play->attempt : nullptr; }

PellorPanel::TileCount PellorPanel::SurplusNum() const {
  return play ? TileCount{play->attempt.State().Remaining(), play->attempt.State().TotalCount()} : TileCount();
}

void PellorPanel::RefreshRack() {
  // Needs an attempt. The callers are the attempt's own start and signals, and RecordWatchAds,
  // which tests for one.
  rackWarning.ShowRedBottomBG(play->attempt.State().GetRack().IsNearlyFull());
  propBar.RefreshSkillItemState(play->attempt.State());
}

void PellorPanel::RefreshLevelBar() {
  const auto [remaining, total] = SurplusNum();
  // Matches can follow each other faster than the bar fills, so the newest fill replaces the one
  // before.
  Tween(LevelBar_Image).Kill();
  // The share of tiles already gone: with 60 of 90 remaining, the bar fills to a third.
  Tween(LevelBar_Image).FillTo(static_cast<float>(total - remaining) / static_cast<float>(total), 0.4f);
  propOffer.Refresh(CurrentAttempt());
}

void PellorPanel::ShowGamePlayGuide() {
  Attempt& attempt = play->attempt;
  const std::vector<TileId> tiles = attempt.State().BoardTiles();
  std::vector<Vec2> points;
  for (const TileId tile : tiles) {
    // Keeps the tiles of the same kind as the first one on the board.
    if (attempt.State().KindOf(tile) != attempt.State().KindOf(tiles.front())) continue;
    points.push_back(attempt.tiles.NodeOf(tile)->WorldPosition());
  }
  // The hand taps three tiles of one kind, so a board without three of the first kind shows no guide.
  if (points.size() < kMatchSize) return;
  GameManager::UI->ShowUIForm<GamePlayGuide>(points);
  // The hand goes at the first touch, but the rule stays until the newcomer has seen three alike clear.
  GameManager::UI->ShowUIForm<GameRuleLine>(points);
  const auto hideRule = [] { GameManager::UI->HideUIForm<GameRuleLine>(); };
  attempt.onMatch.Add(attempt, [hideRule](int) { hideRule(); });
  // A loss hides the rule too, since the newcomer may fill the rack without making a match.
  attempt.onLost.Add(attempt, hideRule);
}

void PellorPanel::OnResumed() {
  // Reading the state also clears it, so an advertisement excuses one resume and the next counts
  // as an ordinary return.
  const bool backFromAd = std::exchange(GameManager::CurState, std::nullopt).has_value();
  const GameUIComponent& ui = *GameManager::UI;
  // Nor over a hidden board, nor between the last match and its popup.
  const bool inView = node->ActiveInHierarchy() && !ui.IsHasFormInGroup("PopupUI") && !ui.IsHasFormInGroup("TopUI");
  // An ordinary return to a board in view opens the settings, which lets the player pick up again
  // when ready.
  if (!backFromAd && inView && !IsOutcomePending() && RewardManager::Instance().CheckLoadComplete()) {
    GameManager::UI->ShowUIForm<GameSettingPanel>();
  }
}

void PellorPanel::CheckWin(bool isForce) {
  if (play) play->attempt.CheckWin(isForce);
}

void PellorPanel::CheckLose(bool isForce) {
  if (play) play->attempt.CheckLose(isForce);
}

Routine PellorPanel::WinAnim(WellDoneData win) {
  // Closed before the pause, so taps during it are refused and OnResumed does not open the
  // settings. Nothing in this sequence opens it again.
  play->attempt.gate.Close(TouchGate::Reason::Outcome);
  co_await Seconds(kOutcomeDelay);
  SoundExtension::PlayAudio(SoundType::WIN);
  win.starVector = LevelBarOverPos_Trans->WorldPosition();
  // The board is hidden 0.2 seconds after the popup calls this, and the wait is tied to the
  // attempt.
  const auto giveWay = [this](GameWellDonePanel&) { Delay(play->attempt, 0.2f, [this] { Hide(); }); };
  GameManager::UI->ShowUIForm<GameWellDonePanel>(play->attempt, giveWay, ProcedureUtil::ProcedureGameToMap, win);
}

Routine PellorPanel::ShowLoseItemPanel() {
  Attempt& attempt = play->attempt;
  attempt.gate.Close(TouchGate::Reason::Outcome);
  co_await Seconds(kOutcomeDelay);
  // The popup gets the present value of IsHaveContinue and a callback that sets it in the record,
  // so the next loss in this attempt is offered with it set.
  const ContinueOffer offer{kContinuePrice, attempt.data.IsHaveContinue,
                            Guarded(attempt, [&attempt] { attempt.data.IsHaveContinue = true; })};
  const Action reopen = [&attempt] { attempt.gate.Open(TouchGate::Reason::Outcome); };
  // Both callbacks open the gate again so that play can go on. std::bind makes a callable that
  // ignores whatever arguments it is called with, which fits reopen to a callback that passes
  // some.
  GameManager::UI->ShowUIForm("ShopBuyItemPanel", attempt, std::bind(reopen), reopen, offer);
}

void PellorPanel::ContinueLevel() {
  // play is used unchecked because the two events that lead here are subscribed for the attempt's
  // lifetime.
  play->props.UseCoinContinueLevel();
  play->props.HandleSkillEvent(kShuffle, true);
}

bool PellorPanel::IsOutcomePending() const {
  return play && play->attempt.gate.IsClosedFor(TouchGate::Reason::Outcome);
}

void PellorPanel::RecordWatchAds() {
  // With no attempt there is no record to mark, and RefreshRack could not run.
  if (!play) return;
  play->attempt.data.IsWatchDaliyAds = true;
  RefreshRack();
}

std::vector<TotalItemType> PellorPanel::GetCanUseSkills() {
  return play ? play->props.GetCanUseSkills() : std::vector<TotalItemType>();
}

void PellorPanel::GetSkillAction(TotalItemType type) {
  for (const PropInfo* prop : kAllProps) {
    // A type that belongs to no prop matches nothing, and without an attempt the call has no
    // effect.
    if (play && prop->item.Type() == type) play->props.HandleSkillEvent(*prop, true);
  }
}

Vec2 PellorPanel::GetItemTargetPos(const TotalItemData& item) const {
  const DelayButton* button = propBar.ButtonOf(item);
  // An item without a button on the prop bar still gets a place to fly to.
  return button ? button->GetNode()->WorldPosition() : kBelowTheScreen;
}

}  // namespace pellor
