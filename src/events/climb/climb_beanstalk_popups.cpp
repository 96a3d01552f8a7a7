/*
 * Fills and closes the small dialogs around the climb and the winning streak. Each binds its
 * widgets, wires its buttons in OnInit and leaves the rest to PopupMenuForm. The lose panel is not
 * a form: the quit dialog holds it as its warning and fills it while opening.
 */
#include "events/climb/climb_beanstalk_popups.h"

#include <array>

#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/constant.h"
#include "framework/flow/process_component.h"
#include "framework/localization/material_preset_name.h"

namespace pellor {

PELLOR_COMPONENT(ClimbBeanstalkWelcomeMenu);
PELLOR_COMPONENT(ClimbBeanstalkLosePanel);
PELLOR_COMPONENT(ClimbBeanstalkQuitConfirmMenu);
PELLOR_COMPONENT(WinningStreakTipMenu);

void ClimbBeanstalkWelcomeMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(closeButton, buttonText);
}

void ClimbBeanstalkWelcomeMenu::OnInit(const UserData& userData) {
  closeButton->OnInit(opening, [this] { OnClose(); });
  // The level at which the climb itself opens, not the lower bar at which the entrance starts to
  // show this popup.
  buttonText->SetParameterValue("level", Constant::GameConfig::UnlockClimbBeanstalkEventLevel);
  PopupMenuForm::OnInit(userData);
}

void ClimbBeanstalkWelcomeMenu::OnClose() {
  Hide();
  PopupMenuForm::OnClose();
}

void ClimbBeanstalkLosePanel::Bind(Binder& bind) { BIND(recentWinStreakText, lastWinStreakText); }

void ClimbBeanstalkLosePanel::SetPanel() {
  recentWinStreakText->SetText(std::to_string(Climb().CurrentWinStreak()));
  // What a loss costs is one step: a streak of 7 shows 7 and 6.
  lastWinStreakText->SetText(std::to_string(Climb().CurrentWinStreak() - 1));
}

void ClimbBeanstalkQuitConfirmMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(closeBtn, quitBtn, warning, BgImage, Ribbon, BgSprites, RibbonSprites, Title_Text);
}

void ClimbBeanstalkQuitConfirmMenu::OnInit(const UserData& userData) {
  // Closing only hides the dialog; the quit callback is left uncalled.
  closeBtn->OnInit(opening, [this] { Hide(); });
  quitBtn->OnInit(opening, [this] {
    Hide();
    InvokeOnce(onQuitBtnClickedCallback);
  });
  warning->SetPanel();
  // Opened without data, the dialog takes difficulty 0, the normal look.
  SetBgImage(userData.Or(0));
  PopupMenuForm::OnInit(userData);
}

void ClimbBeanstalkQuitConfirmMenu::SetBgImage(size_t difficulty) {
  static constexpr std::array quitTextMaterials{MaterialPresetName::LevelNormal, MaterialPresetName::LevelHard,
                                                MaterialPresetName::LevelSurpHard};
  // The difficulty indexes all three lists, so each needs an entry for it; the materials cover 0
  // to 2.
  Title_Text->SetMaterialPreset(quitTextMaterials.at(difficulty));
  BgImage->sprite = BgSprites.at(difficulty);
  Ribbon->sprite = RibbonSprites.at(difficulty);
}

void WinningStreakTipMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(playButton, closeButton, clockBar);
}

void WinningStreakTipMenu::OnInit(const UserData& userData) {
  for (const Ref<DelayButton>& button : {playButton, closeButton}) button->OnInit(opening, [this] { OnClose(); });
  clockBar->GetNode()->SetActive(false);
  PopupMenuForm::OnInit(userData);
}

void WinningStreakTipMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  clockBar->OnUpdate(elapseSeconds, realElapseSeconds);
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void WinningStreakTipMenu::OnReset() {
  clockBar->OnReset();
  PopupMenuForm::OnReset();
}

void WinningStreakTipMenu::OnHide() {
  // Ended on hiding rather than in a button's handler, so the process finishes however the menu is
  // dismissed.
  GameManager::Process->EndProcess("AutoShowWinningStreakStartMenu");
  PopupMenuForm::OnHide();
}

void WinningStreakTipMenu::OnCountDownOver() {
  clockBar->OnReset();
  clockBar->GetNode()->SetActive(false);
}

}  // namespace pellor
