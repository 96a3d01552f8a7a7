/*
 * Plays the win popup as one timed sequence and settles the coins that a rewarded ad adds. Opening
 * it takes over the win data, wires the buttons and launches a routine that reveals the parts one
 * after another, with the buttons unlocked last. The bar towards the next background appears when
 * there is a goal, and reaching that goal hands over to a second popup. Layout values read at
 * binding give later openings the same starting place, while recordCoinNum holds the total to show
 * and report.
 */
#include "board/popups/game_well_done_panel.h"

#include "board/tiles/effects.h"
#include "engine/layout/binder.h"
#include "engine/text/text.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/flow/procedure_util.h"
#include "framework/sound/sound_extension.h"
#include "framework/tasks/task_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/objectives/objective_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

PELLOR_COMPONENT(GameWellDonePanel);

namespace {

constexpr char kAdTag[] = "GameWellDonePanel";
constexpr float kRevealSeconds = 0.2f;
constexpr float kFlightSeconds = 0.6f;
/// The height of the background's progress, which the frame gives up when there is none to show.
constexpr float kProgressBand = 200;

Motion Reveal(Node* part) { return Tween(part).FadeTo(1, kRevealSeconds); }

// The share of the way from the last unlock to the next: with unlocks at 10 and 20, level 15 gives
// 5 / 10 = 0.5. The two unlock levels must differ, or this divides by zero.
float ProgressAt(const BackgroundGoal& goal, int level) {
  return static_cast<float>(level - goal.lastUnLockLevel) /
         static_cast<float>(goal.nextUnLockLevel - goal.lastUnLockLevel);
}

void RecordBonusEvent(std::string_view event) {
  GameManager::Firebase->RecordMessageByEvent(event, {{"Level", GameManager::PlayerData->NowLevel() - 1}});
}

}  // namespace

void GameWellDonePanel::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(star, frame, shine, CoinParent, Progress_Obj, buttons, effects, CoinNum_Text, Multiple_Text, Progress_Text,
       AdsCoins_Text, AdsFreeCoin_Btn, HomeSmall_Btn, Home_Btn, Progress_Image, BGSmall_Image, taskControl,
       winStreakAnimRoot, winStreakAnimRootStartTrans, currentWinStreakText);
  // Read from the layout before anything moves. FlyStar and CloseUpOver change these same nodes,
  // so they need the resting values to come back to.
  starTargetPos = star->anchoredPosition;
  frameHeight = frame->sizeDelta.y;
  buttonsY = buttons->anchoredPosition.y;
}

void GameWellDonePanel::CloseUpOver(bool progressShown) {
  // The frame keeps its top, and what it holds keeps its place on the screen.
  const float band = progressShown ? 0 : kProgressBand;
  // Half the change in height, measured from the frame's present size, so a second call with the
  // same choice moves nothing. Going from a height of 900 to 700 gives a lift of -100: the frame
  // rises by 100 and its children drop by 100 within it.
  const float lift = (frameHeight - band - frame->sizeDelta.y) / 2;
  frame->sizeDelta.y = frameHeight - band;
  frame->anchoredPosition.y -= lift;
  for (int index = 0; index < frame->ChildCount(); ++index) frame->Child(index)->anchoredPosition.y += lift;
  // Set from the bound value rather than shifted, so repeated openings do not add up.
  buttons->anchoredPosition.y = buttonsY + band;
}

void GameWellDonePanel::OnInit(const UserData& userData) {
  win = userData.Or(WellDoneData());
  recordCoinNum = win.coinNum;
  isLeaving = false;
  CoinParent->SetActive(recordCoinNum > 0);
  CoinNum_Text->SetText(std::to_string(recordCoinNum));
  Multiple_Text->SetText(fmt::format("x{0}", win.coinsTimesNum));
  AdsCoins_Text->SetParameterValue("{0}", recordCoinNum * win.coinsTimesNum);

  // Without coins there is nothing to multiply, and without a loaded ad nothing to play; either
  // case leaves the single home button.
  const bool offerAd = win.isAdsBtn && recordCoinNum > 0 && GameManager::Ads->CheckRewardedAdIsLoaded();
  ShowButtons(offerAd);
  if (offerAd) RecordBonusEvent("Level_Bonus_Reward_Show");
  Home_Btn->OnInit(opening, [this] { HomeEvent(); });
  HomeSmall_Btn->OnInit(opening, [this] { HomeEvent(); });
  AdsFreeCoin_Btn->OnInit(opening, [this] { WatchAd(); });
  // Another popup listens for the same event, so the tag handed to ShowRewardedAd tells whose ad
  // was watched.
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(opening, [this](const auto& result) {
    if (result.UserData == kAdTag) OnRewardAdEarned();
  });

  const auto& goalAfter = BackgroundHooks::Instance().goalAfter;
  Launch(opening, OnShowAnim(goalAfter ? goalAfter(win.curLevel) : std::nullopt));
  PopupMenuForm::OnInit(userData);
}

void GameWellDonePanel::OnRelease() {
  for (const Ref<Node>& part : {star, frame, shine, CoinParent, Progress_Obj, buttons}) Tween(part).Kill();
  Tween(Progress_Image).Kill();
  Tween(CoinNum_Text).Kill();
  // The swell of the coin count can be cut off halfway. Killing its tween does not bring the scale
  // back, so the next opening would start with an enlarged number.
  CoinNum_Text->GetNode()->scale = Vec2(1);
  RecycleEffects(effects.Get());
  taskControl->ClearAnim();
  PopupMenuForm::OnRelease();
}

Routine GameWellDonePanel::OnShowAnim(std::optional<BackgroundGoal> goal) {
  // The star is left out because FlyStar brings it in from scale 0.
  for (const Ref<Node>& part : {frame, shine, CoinParent, Progress_Obj, buttons}) part->alpha = 0;
  SetButtonsUsable(false);
  Progress_Obj->SetActive(goal.has_value());
  CloseUpOver(goal.has_value());

  PlayWinStreakAnim();
  Reveal(frame.Get());
  FlyStar();
  // 0.8 seconds: the star's flight of 0.6 and the 0.2 in which it shrinks back, so the burst comes
  // as the star reaches 0.9.
  co_await Seconds(kFlightSeconds + 0.2f);
  SpawnEffect(opening, "TileWellDone", 2.2f, node->WorldPosition(), effects.Get());
  co_await Reveal(shine.Get());
  if (recordCoinNum > 0) co_await Reveal(CoinParent.Get());
  if (goal) co_await FillProgress(*goal);
  co_await Reveal(buttons.Get());
  SetButtonsUsable(true);
  // When the goal has been reached, GrantBackground leaves the card to the moment its own popup
  // has closed, so the two do not overlap.
  if (!goal || win.nowLevel < goal->nextUnLockLevel) taskControl->ShowAnim();
}

void GameWellDonePanel::FlyStar() {
  star->SetWorldPosition(win.starVector);
  star->rotation = 90;
  star->scale = Vec2(0);
  Tween tween(star);
  tween.AnchorMoveTo(starTargetPos, kFlightSeconds).SetEase(Ease::OutBack);
  tween.RotateTo(0, kFlightSeconds).SetEase(Ease::OutCubic);
  constexpr Ease kSoft = Ease::InOutSine;
  // The first step lasts as long as the flight, so the star lands at 1.3 times its size, dips to
  // 0.9 and settles at 1 after 0.95 seconds.
  tween.ScaleThrough({{1.3f, kFlightSeconds, kSoft}, {0.9f, 0.2f, kSoft}, {1, 0.15f, kSoft}});
}

void GameWellDonePanel::PlayWinStreakAnim() {
  const ClimbBeanstalkTaskManager* climb = GameManager::Task->ClimbBeanstalkTaskManager.Get();
  winStreakAnimRoot->SetActive(climb && climb->ActivityIsOpen());
  // Past this line climb is not null, since the root is active only if the manager exists and its
  // activity is open.
  if (!winStreakAnimRoot->ActiveSelf()) return;
  currentWinStreakText->SetText(std::to_string(climb->CurrentWinStreak()));
  winStreakAnimRoot->SetLocalPosition(winStreakAnimRootStartTrans->LocalPosition());
  Tween(winStreakAnimRoot).MoveXTo(0, 0.5f).OwnedBy(opening);
}

// Takes the goal by value, as a routine can outlive a referenced argument. With unlocks at 10 and
// 20 and a win that leads from level 14 to 15, the bar starts at 0.4 beside 4/10, fills to 0.5 in
// a second, and only then does the text turn to 5/10.
Routine GameWellDonePanel::FillProgress(BackgroundGoal goal) {
  BGSmall_Image->sprite = goal.thumbnail;
  ShowProgress(goal, win.curLevel);
  Reveal(Progress_Obj.Get());
  co_await Tween(Progress_Image).FillTo(ProgressAt(goal, win.nowLevel), 1);
  ShowProgress(goal, win.nowLevel);
  if (win.nowLevel < goal.nextUnLockLevel) co_return;
  GrantBackground(goal.unlockBGID);
  co_await Seconds(0.5f);
}

void GameWellDonePanel::ShowProgress(const BackgroundGoal& goal, int level) {
  Progress_Image->fillAmount = ProgressAt(goal, level);
  Progress_Text->SetText(
      fmt::format("{0}/{1}", level - goal.lastUnLockLevel, goal.nextUnLockLevel - goal.lastUnLockLevel));
}

void GameWellDonePanel::GrantBackground(int id) {
  Progress_Obj->SetActive(false);
  // The unlock and the objective are recorded before the check on leaving, so a player who heads
  // home during the fill misses only the popup.
  GameManager::PlayerData->RecordUnlockBG(GameManager::PlayerData->NowLevel());
  GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Unlock_Scenes, 1);
  if (isLeaving) return;
  const auto onShown = [this](UIForm& grant) {
    grant.SetHideCompleteAction(opening, [this] { taskControl->ShowAnim(); });
    SoundExtension::PlayAudio(SoundType::SFX_ShowBGPanel);
  };
  GameManager::UI->ShowUIForm("GetBGPanel", opening, onShown, {}, id);
}

void GameWellDonePanel::ShowButtons(bool isShowAdsBtn) {
  AdsFreeCoin_Btn->GetNode()->SetActive(isShowAdsBtn);
  HomeSmall_Btn->GetNode()->SetActive(isShowAdsBtn);
  Home_Btn->GetNode()->SetActive(!isShowAdsBtn);
}

void GameWellDonePanel::SetButtonsUsable(bool usable) {
  for (const Ref<DelayButton>& button : {AdsFreeCoin_Btn, HomeSmall_Btn, Home_Btn}) button->interactable = usable;
}

void GameWellDonePanel::WatchAd() {
  if (isLeaving) return;
  RecordBonusEvent("Level_Bonus_Reward_Click_AD");
  GameManager::Ads->ShowRewardedAd(kAdTag);
  // One click uses up the ad button. HomeSmall_Btn stays, so there is a way out even if no reward
  // comes.
  AdsFreeCoin_Btn->GetNode()->SetActive(false);
}

void GameWellDonePanel::OnRewardAdEarned() {
  // With a multiplier above 1, the total differs from the won coins after the first reward, so a
  // second event changes nothing.
  if (recordCoinNum != win.coinNum) return;
  recordCoinNum *= win.coinsTimesNum;
  // Only the difference is added: 20 coins times 3 make 60, of which 40 go to the reward manager.
  RewardManager::Instance().AddNeedGetReward(TotalItemData::Coin, recordCoinNum - win.coinNum);
  Launch(opening, ShowCoinTextAnim(win.coinNum, recordCoinNum));
  ShowButtons(false);
}

Routine GameWellDonePanel::ShowCoinTextAnim(int startNum, int endNum) {
  SoundExtension::PlayAudio(SoundType::SFX_AddCoin);
  const auto show = [this](float coins) { CoinNum_Text->SetText(std::to_string(std::lround(coins))); };
  Tween tween(CoinNum_Text);
  co_await tween.Value(static_cast<float>(startNum), static_cast<float>(endNum), 0.7f, show).SetEase(Ease::Linear);
  tween.ScaleThrough({{1.5f, 0.2f, Ease::InOutSine}, {1, 0.2f, Ease::OutBack}});
}

void GameWellDonePanel::HomeEvent() {
  // The escape button comes here too, even while the other buttons are locked, so this flag is
  // what stops a second departure.
  if (std::exchange(isLeaving, true)) return;
  GameManager::Firebase->RecordCoinGet("AdForCoin", recordCoinNum);
  GameManager::Ads->ShowInterstitialAd();
  ProcedureUtil::ProcedureGameToMap();
}

}  // namespace pellor
