/*
 * Poses bones by laying the clips of several tracks over their setup pose. `Play` and its
 * relatives set up a track, `Update` moves the playing ones on through `Advance`, and `Apply`
 * rebuilds the whole pose from the tracks' times. Tracks point into `clips`, so that vector must
 * not grow while a track holds a clip.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(Skeleton);

void Skeleton::Bind(Binder& bind) {
  bind.Each("clip", [&](Binder& clip) { clips.emplace_back(clip, bones); });
  std::string play;
  bool loop = true;
  BIND(play, loop, timeScale);
  if (play.empty()) return;
  if (!HasClip(play)) bind.Fail("there is no clip '" + play + "' to play");
  Play(play, loop);
}

void Skeleton::Play(std::string_view clip, bool loop, int track) {
  const Clip* found = FindClip(clip);
  if (!found) Log::Missing("clip", fmt::format("{} of {}", clip, node->name));
  // Replacing the whole track also drops its time, callback and queue. An unknown clip still
  // counts as playing, with no length and no loop, so that the next advance ends it and callers
  // waiting for the end are not stuck.
  tracks.at(track) = {.clip = found, .loop = loop && found, .playing = true};
  Apply();
}

void Skeleton::Play(std::string_view clip, Owner owner, Action onEnd, int track) {
  Play(clip, false, track);
  // Set after `Play`, which would have wiped it.
  if (onEnd) tracks.at(track).onComplete = Guarded(std::move(owner), std::move(onEnd));
}

void Skeleton::Queue(std::string_view clip, bool loop, int track) {
  if (!IsPlaying(track)) return Play(clip, loop, track);
  tracks.at(track).queue.push_back({std::string(clip), loop});
}

Routine Skeleton::PlayToEnd(std::string clip) {
  Play(clip);
  // `self` is tested first on each round, so no member is read once the reference is empty.
  const Ref<Skeleton> self = this;
  while (self && IsPlaying() && CurrentClip() == clip) co_await NextFrame();
}

void Skeleton::Pose(std::string_view clip, float fraction) {
  Play(clip);
  // Keeps `Update` from moving the track on; a fraction of 0.25 of a two-second clip then stays at
  // 0.5 seconds.
  tracks.front().playing = false;
  SetTrackTime(Duration(clip) * fraction);
}

void Skeleton::ClearTracks() { tracks = {}; }

void Skeleton::SetToSetupPose() {
  for (const Bone& bone : bones) bone.Reset();
}

std::vector<std::string> Skeleton::ClipNames() const {
  std::vector<std::string> names;
  for (const Clip& clip : clips) names.push_back(clip.name);
  return names;
}

float Skeleton::Duration(std::string_view clip) const { return HasClip(clip) ? FindClip(clip)->length : 0; }

std::string_view Skeleton::CurrentClip(int track) const {
  return tracks.at(track).clip ? tracks.at(track).clip->name : std::string_view();
}

bool Skeleton::IsPlaying(int track) const { return tracks.at(track).playing; }

void Skeleton::SetTrackTime(float seconds, int track) {
  tracks.at(track).time = seconds;
  Apply();
}

void Skeleton::Update() {
  // `Advance` runs callbacks that may destroy the skeleton, hence the check before each track.
  for (int track = 0; track < kTracks && Alive(); ++track) {
    if (IsPlaying(track)) Advance(track, Time::Delta() * timeScale);
  }
}

void Skeleton::Advance(int index, float seconds) {
  Track& track = tracks[index];
  const float length = track.clip ? track.clip->length : 0;
  track.time = std::max(track.time + seconds, 0.0f);
  // With a time scale of 0 or less nothing ends, even at the last frame.
  const bool ended = track.time >= length && seconds > 0;
  if (ended) {
    track.playing = track.loop && length > 0;
    // A two-second loop that reaches 2.3 goes on from 0.3. A loop without length stops instead,
    // which also avoids dividing by 0.
    track.time = track.playing ? std::fmod(track.time, length) : length;
  }
  Apply();
  if (!ended) return;

  // The name and the callback are taken out before a queued clip replaces the track and both with
  // it.
  const std::string name(CurrentClip(index));
  const Action completion = std::exchange(track.onComplete, nullptr);
  if (std::vector<Track::Next> queue = std::move(track.queue); !queue.empty()) {
    Play(queue.front().clip, queue.front().loop, index);
    // `Play` emptied the queue, so the rest is put back: from A, B and C, A plays while B and C
    // wait.
    track.queue.assign(queue.begin() + 1, queue.end());
  }
  // Comes after the queued clip has started, so a `Play` from the callback has the last word.
  Invoke(completion);
  if (Alive()) onComplete.Emit(name);
}

void Skeleton::Apply() {
  SetToSetupPose();
  for (const Track& track : tracks) {
    if (track.clip) track.clip->Apply(track.time, bones);
  }
}

const Clip* Skeleton::FindClip(std::string_view name) const {
  const auto match = std::ranges::find(clips, name, &Clip::name);
  return match == clips.end() ? nullptr : &*match;
}

}  // namespace pellor
