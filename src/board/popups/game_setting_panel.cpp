#include "board/popups/game_setting_panel.h"

#include "board/popups/game_quit_panel.h"
#include "engine/layout/binder.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {

PELLOR_COMPONENT(GameSettingPanel);

namespace {

void ShowGameQuitPanel() { GameManager::UI->ShowUIForm<GameQuitPanel>(); }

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
  for (DelayButton* button : {BG_Btn, Close_Btn, Continue_Btn, Theme_Btn, Quit_Btn}) button->OnReset();
  LevelPopup::OnHide();
}

void GameSettingPanel::BtnEvent() {
  Close_Btn->OnInit(opening, [this] { Hide(); });
  Continue_Btn->OnInit(opening, [this] { Hide(); });
  Theme_Btn->OnInit(opening,
                    [this] { GameManager::UI->ShowUIForm("ChangeImagePanel", opening, [this](UIForm&) { Hide(); }); });
  Quit_Btn->OnInit(opening, [this] {
    Hide();
    ShowGameQuitPanel();
  });
}

}  // namespace pellor
