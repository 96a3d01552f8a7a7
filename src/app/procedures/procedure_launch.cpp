/*
 * Applies the saved language and sound settings, starts localisation and the UI, and leaves values
 * in the state machine for later states. The first update then moves on to the menu.
 */
#include "app/procedures/procedure_launch.h"

#include "app/procedures/procedure_menu.h"
#include "engine/core/application.h"
#include "framework/localization/localization_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

// With nothing saved, the device's language is wanted, and a saved name that cannot be parsed
// counts as English. Whatever is wanted still has to be supported, or English is used.
Language ChooseLanguage(const std::string& saved) {
  const Language wanted =
      saved.empty() ? LocalizationComponent::SystemLanguage() : ParseEnum<Language>(saved).value_or(Language::English);
  return LocalizationComponent::CheckLanguageSupport(wanted) ? wanted : Language::English;
}

}  // namespace

void ProcedureLaunch::OnEnter() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const Language language = ChooseLanguage(player.Language());
  GameManager::Localization->SetLanguage(language);
  // The language in use is written back, so a device whose language is not supported has English
  // saved, and later launches no longer ask the device.
  player.SetLanguage(EnumName(language));
  SoundExtension::MuteMusic(player.MusicMuted());
  SoundExtension::MuteAudio(player.AudioMuted());

  GameManager::Localization->Init();
  GameManager::UI->OnInit();
  Application::Instance().verticalSync = false;
  Application::Instance().targetFrameRate = 60;

  fsm->SetData("LauncherToMap", true);
  fsm->SetData("NextSceneName", "map");
}

void ProcedureLaunch::OnUpdate(float, float) { fsm->ChangeState<ProcedureMenu>(); }

}  // namespace pellor
