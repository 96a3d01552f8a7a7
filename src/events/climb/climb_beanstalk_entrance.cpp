/*
 * Drives the home screen button that leads into the climb. It redraws whenever
 * ClimbBeanstalkInfoChanged fires, showing itself while the climb runs or is announced, and opens
 * the menu or the welcome popup to match. While a win waits to be flown in, the number stays one
 * short, and FlyReward later adds the missing point as the flight lands.
 */
#include "events/climb/climb_beanstalk_entrance.h"

#include "events/climb/climb_beanstalk_menu.h"
#include "events/climb/climb_beanstalk_popups.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/constant.h"
#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "player/data/player_data_component.h"
#include "player/entrances/entrance_fly_object_manager.h"

namespace pellor {

PELLOR_COMPONENT(ClimbBeanstalkEntrance);

namespace {

bool IsClimbing() {
  return GameManager::PlayerData->NowLevel() >= Constant::GameConfig::UnlockClimbBeanstalkEventLevel &&
         Climb().ActivityIsOpen();
}

// A lower bar than IsClimbing: it needs no open activity, and leads only to the welcome popup.
bool IsAnnounced() {
  return GameManager::PlayerData->NowLevel() >= Constant::GameConfig::UnlockClimbBeanstalkButtonLevel;
}

}  // namespace

void ClimbBeanstalkEntrance::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(winStreakNumText, button, countdownTimer, Caption);
}

void ClimbBeanstalkEntrance::OnInit(const UserData& userData) {
  UpdateBtnActiveSelfAndNumText();
  SetTimer();
  GameManager::Event->Subscribe(opening, CommonEventType::ClimbBeanstalkInfoChanged,
                                [this] { UpdateBtnActiveSelfAndNumText(); });
  button->OnInit(opening, [this] { OnButtonClick(); });
  UIForm::OnInit(userData);
}

void ClimbBeanstalkEntrance::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  countdownTimer->OnUpdate(elapseSeconds, realElapseSeconds);
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void ClimbBeanstalkEntrance::OnRelease() {
  countdownTimer->OnReset();
  UIForm::OnRelease();
}

void ClimbBeanstalkEntrance::UpdateBtnActiveSelfAndNumText() {
  const int scheduled = Climb().Schedule().GetNowActiveActivityID();
  // Ahead means an activity is on the schedule and this player has not finished that same one, so
  // the button goes away after a finished climb.
  const bool isAhead = IsAnnounced() && scheduled > 0 && !Climb().EverFinishedTargetActivityID(scheduled);
  node->SetActive(IsClimbing() || isAhead);
  // The flight brings the last point.
  ShowStreak(IsClimbing() ? std::max(Climb().CurrentWinStreak() - (Climb().NeedFlyReward() ? 1 : 0), 0) : 0);
}

void ClimbBeanstalkEntrance::SetTimer() {
  const DateTime end = Climb().Schedule().GetNowActiveActivityEndTime();
  // With the end already past, the caption stays hidden and no countdown is started.
  Caption->SetActive(end > DateTime::Now());
  if (!Caption->ActiveSelf()) return;
  countdownTimer->StartCountdown(end);
  countdownTimer->CountdownOver.Set(opening, [this] { Caption->SetActive(false); });
}

void ClimbBeanstalkEntrance::OnButtonClick() {
  // Taps are ignored while any process is still registered, so a form cannot open in the middle of
  // one.
  if (GameManager::Process->Count() > 0) return;
  if (IsClimbing()) {
    GameManager::UI->ShowUIForm<ClimbBeanstalkMenu>();
  } else if (IsAnnounced()) {
    GameManager::UI->ShowUIForm<ClimbBeanstalkWelcomeMenu>();
  }
}

void ClimbBeanstalkEntrance::FlyReward() {
  if (!Climb().NeedFlyReward()) return;
  const int streak = Climb().CurrentWinStreak();
  // A streak of 5 shows 4 until the flight lands, then 5.
  ShowStreak(std::max(streak - 1, 0));
  const auto onLanded = [this, streak] {
    ShowStreak(streak);
    EntranceFlyObjectManager::Instance().EndEntranceFlyEvent();
  };
  // The flag is cleared as the flight starts, not here, so a flight that is queued but never
  // starts stays due.
  EntranceFlyObjectManager::Instance().RegisterEntranceFlyEvent(opening,
                                                                {.spriteKey = "ClimbBeanstalk[up]",
                                                                 .priority = 21,
                                                                 .startPos = {250, 0},
                                                                 .targetEntance = node,
                                                                 .startAction = [] { Climb().SetNeedFlyReward(false); },
                                                                 .endAction = onLanded});
}

}  // namespace pellor
