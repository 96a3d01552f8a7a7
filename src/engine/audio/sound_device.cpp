/*
 * Plays sounds through SDL_mixer along two paths, chosen by length in Start. Sounds of ten seconds
 * or more go to the one music stream; shorter ones become chunks, cached by address, and take a
 * free mixer channel. The slot in `channels` holds the id last started there, and Stop and
 * SetLoudness use it to find the channel again.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace pellor {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr float kStreamedFromSeconds = 10;

int Volume(float loudness) { return static_cast<int>(std::lround(Clamp01(loudness) * MIX_MAX_VOLUME)); }

void SetPaused(bool paused) {
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace

SoundDevice::SoundDevice() : stream(nullptr, &Mix_FreeMusic) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) throw std::runtime_error(Mix_GetError());
  Mix_AllocateChannels(kChannels);
  Application::Instance().onPause.Add(this, &SetPaused);
}

SoundDevice::~SoundDevice() {
  // Members are destroyed only after this body, when the mixer would already be closed, so the
  // music and chunks are freed here first.
  stream.reset();
  chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Start(SoundId id, std::string_view address, bool loop, float loudness) {
  const std::string file = Assets::FileOf(address).value_or("");
  const int repeats = loop ? -1 : 0;
  if (Assets::SecondsOf(address) >= kStreamedFromSeconds) {
    // Freeing the previous music also stops it, so a new long sound cuts off the one before.
    stream.reset(Mix_LoadMUS(file.c_str()));
    streamed = id;
    SetLoudness(id, loudness);
    if (!stream || Mix_PlayMusic(stream.get(), repeats) != 0)
      Log::Error("Cannot play {0}: {1}", address, Mix_GetError());
    // Music just started is not paused, so in the background the pause is applied again.
    if (Application::Instance().InBackground()) SetPaused(true);
    return;
  }

  auto chunk = chunks.find(address);
  if (chunk == chunks.end()) {
    // A failed load is cached as null, so it is logged once and not tried again.
    chunk = chunks.try_emplace(std::string(address), Mix_LoadWAV(file.c_str()), &Mix_FreeChunk).first;
    if (!chunk->second) Log::Error("Cannot play {0}: {1}", address, Mix_GetError());
  }
  // With all channels busy this is -1, and the sound is dropped without a log line.
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk->second || channel < 0) return;
  // The id goes in first because SetLoudness finds the channel through it. A channel keeps its
  // last volume, so each start sets it anew.
  channels[channel] = id;
  SetLoudness(id, loudness);
  Mix_PlayChannel(channel, chunk->second.get(), repeats);
  if (Application::Instance().InBackground()) SetPaused(true);
}

int SoundDevice::ChannelOf(SoundId id) const {
  const auto match = std::ranges::find(channels, id);
  return match == channels.end() ? -1 : static_cast<int>(match - channels.begin());
}

void SoundDevice::Stop(SoundId id) {
  if (id == streamed) stream.reset();
  if (ChannelOf(id) >= 0) Mix_HaltChannel(ChannelOf(id));
}

void SoundDevice::SetLoudness(SoundId id, float loudness) {
  if (id == streamed) Mix_VolumeMusic(Volume(loudness));
  if (ChannelOf(id) >= 0) Mix_Volume(ChannelOf(id), Volume(loudness));
}

}  // namespace pellor
