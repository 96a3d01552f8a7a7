/*
 * Plays one sound again each time the interval has passed, keeping its id so that it can be
 * stopped.
 */
#include "framework/sound/auto_play_sound.h"

#include "engine/core/time.h"
#include "engine/layout/binder.h"
#include "framework/sound/sound_extension.h"

namespace pellor {

PELLOR_COMPONENT(AutoPlaySound);

void AutoPlaySound::Bind(Binder& bind) { BIND(playSoundInterval, soundName, volumn); }

void AutoPlaySound::Update() {
  accumulatedTime += Time::Delta();
  if (accumulatedTime <= playSoundInterval) return;
  // Time past the interval is dropped, not carried over.
  accumulatedTime = 0;
  // The timer also runs while muted, so the first repeat after resuming can come early.
  if (!isMute) PlaySound();
}

void AutoPlaySound::MuteSound() {
  Audio::Instance().Stop(audioIDCache);
  isMute = true;
}

void AutoPlaySound::ResumeSound() {
  PlaySound();
  isMute = false;
}

void AutoPlaySound::PlaySound() {
  Audio::Instance().Stop(audioIDCache);
  audioIDCache = SoundExtension::PlayAudio(soundName, {.volume = volumn});
}

}  // namespace pellor
