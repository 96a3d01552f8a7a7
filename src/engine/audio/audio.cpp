/*
 * Keeps a list of voices and passes their starts, stops and loudness to a sound device if one
 * could be opened. `Play` admits a voice if its group has or can make room, and `Update` counts
 * down its time, moves its fade and removes it when done. The list is kept the same way without a
 * device, so `IsPlaying` and `onPlay` work in silence too.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/sound_device.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace pellor {

// Defined here, where `SoundDevice` is a complete type, as destroying the `unique_ptr` to it
// requires.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
  try {
    device = std::make_unique<SoundDevice>();
  } catch (const std::exception& failure) {
    Log::Warning("Playing without sound: {0}", failure.what());
  }
}

void Audio::AddGroup(std::string name, int voiceCount, float volume) {
  groups.emplace(std::move(name), Group{voiceCount, volume});
}

bool Audio::HasGroup(std::string_view group) const { return groups.contains(group); }

void Audio::SetMuted(std::string_view group, bool muted) {
  if (HasGroup(group)) groups.find(group)->second.muted = muted;
}

bool Audio::IsMuted(std::string_view group) const { return HasGroup(group) && groups.find(group)->second.muted; }

SoundId Audio::Play(std::string_view address, std::string_view groupName, const PlayOptions& options) {
  if (Assets::KindOf(address) != AssetKind::Sound) {
    Log::Missing("sound", address);
    return 0;
  }
  const auto group = groups.find(groupName);
  // 0 means that nothing was started, here because the group is unknown or full of more important
  // voices.
  if (group == groups.end() || !MakeRoom(group->second, options.priority)) return 0;

  const bool fades = options.fadeInSeconds > 0;
  // The fade rate is a change per second: fading in over 0.5 seconds starts at 0 and rises by 2 a
  // second.
  const Voice voice{++lastId,
                    &group->second,
                    options,
                    Assets::SecondsOf(address),
                    fades ? 0.0f : 1.0f,
                    fades ? 1 / options.fadeInSeconds : 0};
  voices.push_back(voice);
  if (device) device->Start(voice.id, address, options.loop, Loudness(voice));
  onPlay.Emit(std::string(address));
  return voice.id;
}

// Stops at most one voice to let another in. The lowest priority goes, the earliest in the list
// among equals, and a newcomer of equal priority displaces it; if all rank higher, the newcomer is
// refused. A group with no voices allowed refuses everything.
bool Audio::MakeRoom(const Group& group, int priority) {
  if (std::ranges::count(voices, &group, &Voice::group) < group.voices) return true;
  const Voice* weakest = nullptr;
  for (const Voice& voice : voices) {
    // One that is fading out has been stopped already, and gives way to anything.
    if (voice.group == &group && voice.fadeRate < 0) return Stop(voice.id);
    if (voice.group == &group && (!weakest || voice.options.priority < weakest->options.priority)) weakest = &voice;
  }
  return weakest && weakest->options.priority <= priority && Stop(weakest->id);
}

bool Audio::Stop(SoundId id, float fadeOutSeconds) {
  const auto voice = std::ranges::find(voices, id, &Voice::id);
  if (voice == voices.end()) return false;
  if (fadeOutSeconds > 0) {
    // The voice stays listed, and still counts towards its group's limit, until `Update` has
    // brought its fade to 0.
    voice->fadeRate = -1 / fadeOutSeconds;
    return true;
  }
  if (device) device->Stop(id);
  voices.erase(voice);
  return true;
}

void Audio::StopAll() {
  while (!voices.empty()) Stop(voices.back().id);
}

bool Audio::IsPlaying(SoundId id) const { return std::ranges::find(voices, id, &Voice::id) != voices.end(); }

float Audio::Loudness(const Voice& voice) {
  // Muting only silences: the voice runs on and is heard again from where it has got to once
  // unmuted.
  return voice.group->muted ? 0 : voice.group->volume * voice.options.volume * voice.fade;
}

void Audio::Update(float realSeconds) {
  if (Application::Instance().InBackground()) return;

  // Comes before the countdown, so a voice whose time runs out in this update is still listed
  // until the next.
  std::erase_if(voices, [](const Voice& voice) { return !voice.options.loop && voice.secondsLeft < 0; });
  // Goes backwards because `Stop` erases the current voice, which shifts only those already
  // handled.
  for (size_t index = voices.size(); index-- > 0;) {
    Voice& voice = voices[index];
    voice.secondsLeft -= realSeconds;
    voice.fade = Clamp01(voice.fade + voice.fadeRate * realSeconds);
    if (device) device->SetLoudness(voice.id, Loudness(voice));
    // The clamp makes the fade land on exactly 0, so the comparison holds.
    if (voice.fadeRate < 0 && voice.fade == 0) Stop(voice.id);
  }
}

}  // namespace pellor
