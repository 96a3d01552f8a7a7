#include "board/popups/game_setting_panel.h"

#include "board/popups/game_quit_panel.h"
#include "engine/layout/binder.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(GameSettingPanel);

namespace {

void ShowGameQuitPanel() { GameManager::UI->ShowUIForm<GameQuitPanel>(); }

}  // namespace

void GameSettingPanel::Bind(Binder& bind) {
  LevelPopup::Bind(bind);
  BIND(BG_Btn, Close_Btn, Continue_Btn, Theme_Btn, Quit_Btn, Music_Btn, Audio_Btn, Shake_Btn);
}

void GameSettingPanel::OnInit(const UserData& userData) {
  SetCurStatus();
  BtnEvent();
  LevelPopup::OnInit(userData);
}

void GameSettingPanel::OnHide() {
  for (DelayButton* button : {BG_Btn, Close_Btn, Continue_Btn, Theme_Btn, Quit_Btn}) button->OnReset();
  LevelPopup::OnHide();
}

void GameSettingPanel::SetCurStatus() {
  const PlayerDataComponent& player = *GameManager::PlayerData;
  Music_Btn->SetStatus(!player.MusicMuted());
  Audio_Btn->SetStatus(!player.AudioMuted());
  Shake_Btn->SetStatus(!player.ShakeMuted());
}

void GameSettingPanel::BtnEvent() {
  VantorUtility::SetBtnEvent(opening, Music_Btn, [this] { ToggleMusic(); });
  VantorUtility::SetBtnEvent(opening, Audio_Btn, [this] { ToggleAudio(); });
  VantorUtility::SetBtnEvent(opening, Shake_Btn, [this] { ToggleShake(); });
  Close_Btn->OnInit(opening, [this] { Hide(); });
  Continue_Btn->OnInit(opening, [this] { Hide(); });
  Theme_Btn->OnInit(opening,
                    [this] { GameManager::UI->ShowUIForm("ChangeImagePanel", opening, [this](UIForm&) { Hide(); }); });
  Quit_Btn->OnInit(opening, [this] {
    Hide();
    ShowGameQuitPanel();
  });
}

void GameSettingPanel::ToggleMusic() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const bool muted = !player.MusicMuted();
  player.SetMusicMuted(muted);
  SoundExtension::MuteMusic(muted);
  if (muted) {
    SoundExtension::StopMusic();
  } else {
    SoundExtension::PlayMusic(player.BGMusicName());
  }
  Music_Btn->ShowStatusChangeAnim(!muted);
}

void GameSettingPanel::ToggleAudio() {
  const bool muted = !GameManager::PlayerData->AudioMuted();
  GameManager::PlayerData->SetAudioMuted(muted);
  SoundExtension::MuteAudio(muted);
  Audio_Btn->ShowStatusChangeAnim(!muted);
}

void GameSettingPanel::ToggleShake() {
  const bool muted = !GameManager::PlayerData->ShakeMuted();
  GameManager::PlayerData->SetShakeMuted(muted);
  Shake_Btn->ShowStatusChangeAnim(!muted);
}

}  // namespace pellor
