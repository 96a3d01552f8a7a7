/*
 * Runs the climb's screen: it builds the ladder of rows, then plays the portrait from the last
 * shown streak to the current one. OnInit locks the controls and picks the intro if it is due;
 * OnShowInit otherwise starts a rise or a fall, or unlocks at once. Each of those routines has to
 * end in ExitAnim or in a claim, or the screen stays locked. Rows ask IsLit for their state, so
 * litStage decides what glows. A claimed chest is handed to the reward panel, after which this
 * screen closes itself.
 */
#include "events/climb/climb_beanstalk_menu.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "events/climb/climb_beanstalk_chest_reward_panel.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/flow/procedure_util.h"
#include "framework/flow/process_component.h"
#include "framework/sound/sound_extension.h"
#include "player/data/player_data_component.h"
#include "player/profile/head_portrait.h"
#include "player/rewards/reward_manager.h"
#include "services/core/firebase_component.h"
#include "widgets/overlays/global_mask_panel.h"

namespace pellor {

PELLOR_COMPONENT(ClimbBeanstalkMenu);

namespace {

constexpr float kTiltDegrees = 20;
constexpr float kTiltSeconds = 0.2f;
constexpr float kMoveSeconds = 1;
// Scroll positions run from 0 at the bottom to 1 at the top, with a little room past both ends.
constexpr float kLowestScroll = -0.03f, kHighestScroll = 1.04f;

void EndMapStep() { GameManager::Process->EndProcess(ProcessType::CheckClimbBeanstalk); }
// The screen's map step is locked, yet once its climb has played it waits for taps on Play, close or a chest.
void LiftMask() { GameManager::UI->HideUIForm<GlobalMaskPanel>(); }
void ResumeMusic() { SoundExtension::PlayMusic(GameManager::PlayerData->BGMusicName()); }

}  // namespace

void ClimbBeanstalkMenu::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(closeBtn, playButton, itemPromptBox, scrollArea, backScene, treeTop, grassLand, myPortraitTransform,
       stageTextEffect, cloudBank, myPortraitImage, phaseText, stageText, backSceneRatio, claimRewardDelayTime);
}

void ClimbBeanstalkMenu::OnInit(const UserData& userData) {
  SoundExtension::PlayMusic("Christmas_Bgm");
  closeBtn->OnInit(opening, [this] { OnCloseBtnClicked(); });
  playButton->OnInit(opening, [this] { OnPlayBtnClicked(); });
  // After a fall from 5 to 3, nodes above 3 are dark from the start. After a rise from 2 to 4,
  // only 2 are lit, and the rise lights 3 and 4.
  litStage = std::min(Climb().LastWinStreakNum(), Climb().CurrentWinStreak());
  BuildLadder();

  myPortraitImage->SetSpriteAsync(HeadPortraitAddress(GameManager::PlayerData->HeadPortrait(), true));
  myPortraitImage->GetNode()->rotation = 0;
  for (const Ref<GlyphonLocalize>& label : {phaseText, stageText})
    label->SetParameterValue("0", Climb().CurrentPhaseID());

  EnterAnim();
  isShowGuide = !Climb().EverShowedIntro() && Climb().CurrentWinStreak() == 0;
  stageTextEffect->SetActive(isShowGuide);
  if (isShowGuide) Launch(opening, ShowClimbBeanstalkGuide());
  CenterForm::OnInit(userData);
}

void ClimbBeanstalkMenu::BuildLadder() {
  // The top node goes in first, so node n sits at row Count() - n: of 10 nodes, node 10 is row 0
  // and node 1 is row 9.
  for (const ClimbBeanstalkTaskDatas& stage : Climb().CurrentLadder() | std::views::reverse) {
    scrollArea->AddColumnLast(std::make_unique<ClimbBeanstalkScrollColumn>(scrollArea.Get(), stage, this));
  }
  const int last = Climb().LastWinStreakNum();
  // One row below the portrait's: with 10 nodes and a last streak of 4, this is row 7, while node
  // 4 is row 6.
  scrollArea->currentIndex = Count() - last + 1;
  scrollArea->centerVerticalDelta = 0.2f / static_cast<float>(std::max(Count(), 1));
  scrollArea->OnSpawnAction.Set(opening, [this] { RefreshLayout(); });
  scrollArea->OnInit();
  scrollArea->scrollRect->onValueChanged.Set(opening, [this](Vec2) { OnScrollViewChanged(); });
  // A streak of none starts at the bottom as well: the portrait stands below the first node, where centring on a node
  // would leave it off the screen.
  if (last <= 1) scrollArea->scrollRect->SetVerticalPosition(0);

  // Ground and treetop are placed from the bottom and top rows, so they fit a ladder of any
  // length.
  grassLand->SetLocalPosition({0, RowY(Count() - 1) - 445});
  treeTop->SetLocalPosition({0, RowY(0) + 440});
  myPortraitTransform->SetLocalPosition({0, GetSliderY(last)});
}

void ClimbBeanstalkMenu::OnShowInit() {
  const int current = Climb().CurrentWinStreak(), last = Climb().LastWinStreakNum();
  // The last shown streak is where the portrait stands now, so comparing it with the current one
  // tells which way it has to move.
  if (last < current) {
    Launch(opening, ShowPlayerRiseAnim());
  } else if (current < last && Climb().EverShowedIntro()) {
    Launch(opening, ShowPlayerDropAnim());
  } else if (!isShowGuide) {
    ExitAnim();
  }
  OnScrollViewChanged();
  // Sets the fades outright, so leaves already under the clouds are not seen fading as the screen
  // opens.
  TuckLeavesUnderClouds(0);
  CenterForm::OnShowInit();
}

void ClimbBeanstalkMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  scrollArea->OnUpdate(elapseSeconds, realElapseSeconds);
  if (Input::Instance().TouchBegan()) itemPromptBox->HidePromptBox();
  const float position = scrollArea->scrollRect->NormalizedPosition().y;
  // The clamp follows the list's own update, so the leaves below are tucked for the corrected
  // position.
  if (position < kLowestScroll || position > kHighestScroll) {
    scrollArea->scrollRect->SetVerticalPosition(std::clamp(position, kLowestScroll, kHighestScroll));
  }
  TuckLeavesUnderClouds(realElapseSeconds);
  CenterForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void ClimbBeanstalkMenu::OnRelease() {
  scrollArea->OnRelease();
  CenterForm::OnRelease();
}

void ClimbBeanstalkMenu::OnClose() {
  ResumeMusic();
  Hide();
  CenterForm::OnClose();
}

void ClimbBeanstalkMenu::OnEscapeBtnClicked() {
  // Escape obeys the same lock as the close button, so it cannot cut an animation short.
  if (closeBtn->interactable) OnCloseBtnClicked();
}

void ClimbBeanstalkMenu::OnCloseBtnClicked() {
  // OnClose does not end the map step itself, because the reward flow also calls it and ends the
  // step separately.
  EndMapStep();
  OnClose();
}

void ClimbBeanstalkMenu::OnPlayBtnClicked() {
  // Both go dead at once, so a second tap cannot start the level again.
  closeBtn->interactable = playButton->interactable = false;
  ResumeMusic();
  GameManager::Process->UnregisterAll();
  EndMapStep();
  GameManager::Firebase->RecordMessageByEvent("Level_Start", {{"Level", GameManager::PlayerData->NowLevel()}});
  ProcedureUtil::ProcedureMapToGame();
}

float ClimbBeanstalkMenu::GetSliderY(int stage) const {
  // Streak 0 has no node, so it is placed from the index just past the last row. The full streak
  // stands half a row above the top node's position.
  if (stage == 0) return RowY(Count()) - 320;
  if (stage == Count()) return RowY(0) + scrollArea->recycleWidth / 2;
  return RowY(Count() - stage);
}

// Leaves the order treetop, rows from top to bottom, grass, portrait. It runs again on spawning,
// since a new row would otherwise break that order; rows out of sight have no node to move.
void ClimbBeanstalkMenu::RefreshLayout() {
  for (int index = Count() - 1; index >= 0; --index) {
    if (Node* row = scrollArea->At(index)->Instance()) row->SetAsFirstSibling();
  }
  treeTop->SetAsFirstSibling();
  grassLand->SetAsLastSibling();
  myPortraitTransform->SetAsLastSibling();
}

void ClimbBeanstalkMenu::OnScrollViewChanged() {
  backScene->anchoredPosition.y = -scrollArea->scrollRect->NormalizedPosition().y * backSceneRatio * kWorldUnit;
}

void ClimbBeanstalkMenu::TuckLeavesUnderClouds(float seconds) {
  const float edge = cloudBank->CanvasRect().min.y;
  for (int index = 0; index < Count(); ++index) {
    // A row on its way to another place has a stand-in in the list.
    const auto* row = dynamic_cast<const ClimbBeanstalkScrollColumn*>(scrollArea->At(index));
    if (ClimbBeanstalkGO* widget = row ? row->Widget() : nullptr) widget->TuckUnder(edge, seconds);
  }
}

void ClimbBeanstalkMenu::ShowRewardTip(int stage, const std::vector<TotalItemData>& rewardTypes,
                                       const std::vector<int>& nums, Vec2 showPosition) {
  // With 10 nodes and row 6 in the centre, nodes 5 and up count as high and their bubble opens
  // downwards; node 4 and those below open upwards.
  const bool isHigh = stage > Count() - scrollArea->GetViewportCenterIndex();
  itemPromptBox->Init(rewardTypes, nums);
  // A wide bubble leans towards the stalk, to stay on the screen.
  itemPromptBox->triangelOffset = rewardTypes.size() < 3 ? 0 : std::copysign(50.0f, -showPosition.x);
  itemPromptBox->ShowPromptBox(isHigh ? PromptBoxShowDirection::Down : PromptBoxShowDirection::Up, showPosition);
}

void ClimbBeanstalkMenu::ShowRewardGetTip(const TotalItemData&, int, Vec2, float) {
  Log::Error("ShowRewardGetTip not implemented");
}

void ClimbBeanstalkMenu::ExitAnim() {
  LiftMask();
  SetAnimating(false);
}

void ClimbBeanstalkMenu::SetAnimating(bool animating) {
  itemPromptBox->HidePromptBox();
  itemPromptBox->forbidShow = animating;
  // The list must not take drags while a routine is scrolling it.
  scrollArea->GetNode()->ignoresTouches = animating;
  closeBtn->interactable = playButton->interactable = !animating;
  playButton->GetNode()->SetActive(!animating);
}

Routine ClimbBeanstalkMenu::ShowClimbBeanstalkGuide() {
  ScrollView* view = scrollArea->scrollRect.Get();
  view->SetVerticalPosition(1);
  co_await Seconds(1);
  stageTextEffect->SetActive(false);
  co_await Tween(view)
      .Value(1, 0, 3, [view](float position) { view->SetVerticalPosition(position); })
      .SetEase(Ease::InOutCubic)
      .OwnedBy(opening);
  // Marked only after the whole pan, so an intro cut short by closing plays again.
  Climb().SetEverShowedIntro(true);
  ExitAnim();
}

Routine ClimbBeanstalkMenu::ShowPlayerRiseAnim() {
  // With chests due at 3 and 5 and a streak of 6, the portrait stops at 3. With only the one at 5
  // due, it goes on to 6.
  const Ladder chests = Climb().DueChests();
  const int last = Climb().LastWinStreakNum();
  // One chest an opening: with more to come, the portrait waits at this one so that they stay due.
  const int target = chests.size() > 1 ? chests.front().TargetNum : Climb().CurrentWinStreak();
  co_await NextFrame();

  // Not awaited, so that the scrolling and the lights run alongside. The wait below matches the
  // tilt that comes before the portrait moves.
  Launch(opening, MovePortrait(target, kTiltDegrees, Ease::OutQuad, Ease::OutQuad));
  co_await Seconds(kTiltSeconds);
  if (target >= Count()) {
    scrollArea->CenterTheTargetColumn(0, kMoveSeconds);
  } else if (target - last >= 2) {
    // A rise of a single node does not scroll, unless it reaches the top.
    scrollArea->CenterTheTargetColumn(Count() - target + 1, kMoveSeconds);
  }
  // The lights share out the move's one second: from 2 to 6, a node lights every 0.25 s. The
  // division is reached only when target is above last.
  for (int stage = last + 1; stage <= target; ++stage) {
    co_await Seconds(kMoveSeconds / static_cast<float>(target - last));
    LightUpTo(stage);
  }

  if (chests.empty()) {
    ExitAnim();
  } else {
    co_await Seconds(claimRewardDelayTime);
    ClaimReward(chests.front());
  }
  // Stored last, so a rise cut short before this point is played again from the same node.
  Climb().SetLastWinStreakNum(target);
}

Routine ClimbBeanstalkMenu::ShowPlayerDropAnim() {
  const int current = Climb().CurrentWinStreak();
  // Stored first, unlike in the rise, so a fall is not replayed even if the screen closes halfway.
  Climb().SetLastWinStreakNum(current);
  // Dips one row while the portrait tilts, before the long scroll down to the current node.
  scrollArea->CenterTheTargetColumn(scrollArea->currentIndex + 1);
  Delay(opening, kTiltSeconds,
        [this, current] { scrollArea->CenterTheTargetColumn(Count() - current + 1, kMoveSeconds, Ease::InCubic); });
  co_await MovePortrait(current, -kTiltDegrees, Ease::InCubic, Ease::OutElastic);
  ExitAnim();
}

Routine ClimbBeanstalkMenu::MovePortrait(int stage, float tilt, Ease ease, Ease settling) {
  co_await Tween(myPortraitImage).RotateTo(tilt, kTiltSeconds).OwnedBy(opening);
  co_await Tween(myPortraitTransform).MoveYTo(GetSliderY(stage), kMoveSeconds).SetEase(ease).OwnedBy(opening);
  // Not awaited: callers go on as soon as the portrait arrives, while it is still straightening.
  Tween(myPortraitImage).RotateTo(0, kTiltSeconds).SetEase(settling).OwnedBy(opening);
}

void ClimbBeanstalkMenu::LightUpTo(int stage) {
  // Has to be set before the refresh, as the rows read it back through IsLit.
  litStage = stage;
  scrollArea->Refresh();
}

void ClimbBeanstalkMenu::ClaimReward(const ClimbBeanstalkTaskDatas& chest) {
  // A refused claim brings no panel, so the controls are given back here.
  if (!Climb().ClaimReward(chest)) return ExitAnim();
  // The chest's panel closes this screen; without that panel the screen must take taps again.
  const auto onCollected = [unlock = Action(Guarded(opening, [this] { ExitAnim(); }))] {
    // Only the unlocking is bound to this opening. The rest may run after the screen has closed,
    // so it must not use `this`.
    unlock();
    if (!Climb().CheckActivityState()) EndMapStep();
  };
  RewardManager::Instance().ShowNeedGetRewards(&Climb(), RewardPanelType::ClimbBeanstalkChestRewardPanel, false,
                                               onCollected, {},
                                               Guarded(opening, [this, chest] { HandChestToPanel(chest); }));
}

void ClimbBeanstalkMenu::HandChestToPanel(const ClimbBeanstalkTaskDatas& chest) {
  LiftMask();
  // Scheduled ahead of the panel check, so the screen closes even when another kind of panel is
  // showing.
  Delay(opening, 1, [this] { OnClose(); });
  auto* panel = dynamic_cast<ClimbBeanstalkChestRewardPanel*>(RewardManager::Instance().GetRewardPanel());
  if (!panel) return;
  const auto* row = static_cast<ClimbBeanstalkScrollColumn*>(scrollArea->At(Count() - chest.TargetNum));
  ClimbBeanstalkGO* widget = row ? row->Widget() : nullptr;
  // A chest whose row is out of sight has no widget, and its leap starts from the origin instead.
  panel->SetChestTypeAndPosition(ChestOpenAnimName(chest.ChestType), widget ? widget->ChestPosition() : Vec2(0));
  // The panel calls this later, so the guard keeps it off a widget whose screen has closed.
  if (widget) panel->SetOnShowCallback(Guarded(opening, [widget] { widget->HideChest(); }));
}

}  // namespace pellor
