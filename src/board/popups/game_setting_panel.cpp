/*
 * Runs the settings popup of a level, whose quit button leads through up to two streak warnings to
 * the quit popup. Each step either opens its warning with the next step as the quit action or,
 * with no streak at stake, goes straight on. The steps are free functions that hold nothing of the
 * panel, so they can carry on after it has hidden.
 */
#include "board/popups/game_setting_panel.h"

#include "board/play/current_level.h"
#include "board/popups/game_quit_panel.h"
#include "engine/layout/binder.h"
#include "events/climb/climb_beanstalk_popups.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/person_rank_lose_combo_menu.h"

namespace pellor {

PELLOR_COMPONENT(GameSettingPanel);

namespace {

void ShowGameQuitPanel() { GameManager::UI->ShowUIForm<GameQuitPanel>(); }

void WarnOfLeagueStreak(Action next) {
  if (!League().StreakAtStake()) return next();
  // The callbacks hold their own copy of `next`, because the player may answer the warning long
  // after this function has returned.
  const auto onShown = [next](PersonRankLoseComboMenu& warning) { warning.SetOnQuitBtnClcked(GameManager::UI, next); };
  GameManager::UI->ShowUIForm<PersonRankLoseComboMenu>(GameManager::UI, onShown, {},
                                                       static_cast<int>(CurrentLevel::Difficulty()));
}

void CheckClimbBeanstalkAndShowForm() {
  if (!IsClimbStreakAtStake()) return ShowGameQuitPanel();
  const auto onShown = [](ClimbBeanstalkQuitConfirmMenu& menu) { menu.SetOnQuitBtnClcked(ShowGameQuitPanel); };
  GameManager::UI->ShowUIForm<ClimbBeanstalkQuitConfirmMenu>(GameManager::UI, onShown, {},
                                                             static_cast<int>(CurrentLevel::Difficulty()));
}

}  // namespace

void GameSettingPanel::Bind(Binder& bind) {
  LevelPopup::Bind(bind);
  BIND(BG_Btn, Close_Btn, Continue_Btn, Theme_Btn, Quit_Btn, switches);
}

void GameSettingPanel::OnInit(const UserData& userData) {
  switches->OnInit(opening);
  BtnEvent();
  LevelPopup::OnInit(userData);
}

void GameSettingPanel::OnHide() {
  for (const Ref<DelayButton>& button : {BG_Btn, Close_Btn, Continue_Btn, Theme_Btn, Quit_Btn}) button->OnReset();
  LevelPopup::OnHide();
}

void GameSettingPanel::BtnEvent() {
  Close_Btn->OnInit(opening, [this] { Hide(); });
  Continue_Btn->OnInit(opening, [this] { Hide(); });
  // Hiding waits for the other form's callback instead of following the request directly, so this
  // popup stays up until that form is there to replace it.
  Theme_Btn->OnInit(opening,
                    [this] { GameManager::UI->ShowUIForm("ChangeImagePanel", opening, [this](UIForm&) { Hide(); }); });
  Quit_Btn->OnInit(opening, [this] {
    // The panel goes first, so whichever warning or quit popup comes next does not open on top of
    // it.
    Hide();
    WarnOfLeagueStreak(CheckClimbBeanstalkAndShowForm);
  });
}

}  // namespace pellor
