#include "framework/sound/sound_component.h"

namespace pellor {

void SoundComponent::Awake() {
  KestrumComponent::Awake();
  Audio& audio = Audio::Instance();
  // The second voice lets one track fade out under the next.
  audio.AddGroup(kMusicGroup, 2, 0.6f);
  audio.AddGroup(kSoundGroup, 16);
  audio.AddGroup(kUISoundGroup, 2);
}

SoundId SoundComponent::PlaySound(std::string_view name, std::string_view group, const PlayOptions& options) {
  Audio& audio = Audio::Instance();
  return audio.IsMuted(group) ? 0 : audio.Play(name, group, options);
}

}  // namespace pellor
