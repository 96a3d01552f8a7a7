/*
 * Asks for the splash without waiting for it: one callback keeps the form, the other notes a
 * failure, and OnUpdate polls both. Start-up goes on once the logo is in, or without a splash if
 * none could be shown.
 */
#include "app/procedures/procedure_menu.h"

#include "app/procedures/procedure_resources_preload.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"

namespace pellor {

void ProcedureMenu::OnEnter() {
  SoundExtension::PlayMusic(GameManager::PlayerData->BGMusicName());
  GameManager::UI->ShowUIForm<SplashLoadingMenuManager>(
      visit, [this](SplashLoadingMenuManager& shown) { splash = &shown; }, [this] { splashFailed = true; });
}

void ProcedureMenu::OnUpdate(float, float) {
  if (splashFailed || (splash && splash->LogoShowAnimComplete())) fsm->ChangeState<ProcedureResourcesPreload>();
}

}  // namespace pellor
