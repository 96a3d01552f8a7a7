#pragma once

#include <string_view>

#include "framework/sound/sound_component.h"
#include "framework/sound/sound_type.h"

/// Playing and muting. Nothing plays while its group is muted, and the id returned is then 0.
namespace pellor::SoundExtension {

/// Replaces the music, and loops.
SoundId PlayMusic(std::string_view name);
SoundId PlayMusic(SoundType type);
void StopMusic(float fadeOutSeconds = 0);
void MuteMusic(bool mute);

/// `PlayAudio("SFX_WheelDrum", {.loop = true, .priority = 10})`. An empty name and `SoundType::None` are silence.
SoundId PlayAudio(std::string_view name, const PlayOptions& options = {});
SoundId PlayAudio(SoundType type, const PlayOptions& options = {});
SoundId PlayUISound(std::string_view name);
void MuteAudio(bool mute);

/// Forms open and close in silence: the button that caused it has made its own sound.
inline SoundId PlayUIOpenSound() { return 0; }
inline SoundId PlayUICloseSound() { return 0; }

}  // namespace pellor::SoundExtension
