/*
 * Gives the game free functions for sound, which pick the group and pass the call to
 * `SoundComponent` or straight to `Audio`. Music differs from the rest: its id is kept in
 * `musicSerialId`, so that the next track or `StopMusic` can end it.
 */
#include "framework/sound/sound_extension.h"

namespace pellor::SoundExtension {
namespace {

constexpr PlayOptions kMusicOptions{.loop = true, .priority = 64, .fadeInSeconds = 1};

}  // namespace

SoundId PlayMusic(std::string_view name) {
  // Tested before `StopMusic`, so a request made while muted leaves the remembered track alone.
  if (Audio::Instance().IsMuted(SoundComponent::kMusicGroup)) return 0;
  StopMusic();
  SoundComponent& sound = *GameManager::Sound;
  return sound.musicSerialId.emplace(sound.PlaySound(name, SoundComponent::kMusicGroup, kMusicOptions));
}

SoundId PlayMusic(SoundType type) { return PlayMusic(EnumName(type)); }

void StopMusic(float fadeOutSeconds) {
  SoundComponent& sound = *GameManager::Sound;
  // The id is taken out as it is read, so a second call finds nothing to stop.
  if (const auto music = std::exchange(sound.musicSerialId, std::nullopt)) sound.StopSound(*music, fadeOutSeconds);
}

void MuteMusic(bool mute) { Audio::Instance().SetMuted(SoundComponent::kMusicGroup, mute); }

SoundId PlayAudio(std::string_view name, const PlayOptions& options) {
  if (name.empty() || !GameManager::Sound) return 0;
  return GameManager::Sound->PlaySound(name, SoundComponent::kSoundGroup, options);
}

SoundId PlayAudio(SoundType type, const PlayOptions& options) {
  // Without this test the name "None" would be played.
  return type == SoundType::None ? 0 : PlayAudio(EnumName(type), options);
}

SoundId PlayUISound(std::string_view name) {
  return GameManager::Sound->PlaySound(name, SoundComponent::kUISoundGroup, {});
}

void MuteAudio(bool mute) {
  Audio::Instance().SetMuted(SoundComponent::kUISoundGroup, mute);
  Audio::Instance().SetMuted(SoundComponent::kSoundGroup, mute);
}

}  // namespace pellor::SoundExtension
