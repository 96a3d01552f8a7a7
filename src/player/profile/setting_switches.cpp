/*
 * Connects three switches to the saved settings. The data stores "muted" while a switch shows
 * "on", so values are inverted on their way to a button. Each toggle flips the saved flag, applies
 * it, and then animates the switch.
 */
#include "player/profile/setting_switches.h"

#include "engine/layout/binder.h"
#include "framework/sound/sound_extension.h"
#include "player/data/player_data_component.h"

namespace pellor {

PELLOR_COMPONENT(SettingSwitches);

void SettingSwitches::Bind(Binder& bind) { BIND(Music_Btn, Audio_Btn, Shake_Btn); }

void SettingSwitches::OnInit(const Owner& owner) {
  const PlayerDataComponent& player = *GameManager::PlayerData;
  Music_Btn->SetStatus(!player.MusicMuted());
  Audio_Btn->SetStatus(!player.AudioMuted());
  Shake_Btn->SetStatus(!player.ShakeMuted());
  Music_Btn->onClick.Set(owner, [this] { ToggleMusic(); });
  Audio_Btn->onClick.Set(owner, [this] { ToggleAudio(); });
  Shake_Btn->onClick.Set(owner, [this] { ToggleShake(); });
}

void SettingSwitches::ToggleMusic() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  // The new state comes from the saved flag, not from the button, so the two cannot drift apart.
  const bool muted = !player.MusicMuted();
  player.SetMusicMuted(muted);
  SoundExtension::MuteMusic(muted);
  if (muted) {
    SoundExtension::StopMusic();
  } else {
    // Muting stopped the track, so it has to be started again by its saved name, after the mute is
    // lifted.
    SoundExtension::PlayMusic(player.BGMusicName());
  }
  Music_Btn->ShowStatusChangeAnim(!muted);
}

void SettingSwitches::ToggleAudio() {
  const bool muted = !GameManager::PlayerData->AudioMuted();
  GameManager::PlayerData->SetAudioMuted(muted);
  SoundExtension::MuteAudio(muted);
  Audio_Btn->ShowStatusChangeAnim(!muted);
}

void SettingSwitches::ToggleShake() {
  const bool muted = !GameManager::PlayerData->ShakeMuted();
  // No sound call is needed here: the saved flag is all that changes.
  GameManager::PlayerData->SetShakeMuted(muted);
  Shake_Btn->ShowStatusChangeAnim(!muted);
}

}  // namespace pellor
