#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/signal.h"

namespace pellor {

/// Plays key-framed clips on the nodes below it, its bones (docs/layouts.md). Higher tracks override lower ones. A clip
/// that has ended holds its last frame; a bone that no playing clip moves stands in its setup pose.
class Skeleton : public Component {
 public:
  static constexpr int kTracks = 2;

  /// Shows the first frame at once. An unknown clip is reported as missing and completes in the next update.
  void Play(std::string_view clip, bool loop = false, int track = 0);
  /// `onEnd` is dropped if the track is replaced or cleared first.
  void Play(std::string_view clip, Owner owner, Action onEnd, int track = 0);
  /// Plays when the track's clip, or its present loop, has ended.
  void Queue(std::string_view clip, bool loop, int track = 0);
  /// Plays once and waits until the track has moved on or ended.
  Routine PlayToEnd(std::string clip);
  /// Holds a clip still at a fraction of its length.
  void Pose(std::string_view clip, float fraction);
  /// Stops, leaving the bones as they stand.
  void ClearTracks();
  void SetToSetupPose();

  bool HasClip(std::string_view clip) const { return FindClip(clip) != nullptr; }
  std::vector<std::string> ClipNames() const;
  /// 0 for an unknown clip.
  float Duration(std::string_view clip) const;
  /// Empty for an empty track.
  std::string_view CurrentClip(int track = 0) const;
  bool IsPlaying(int track = 0) const;
  void SetTrackTime(float seconds, int track = 0);

  float timeScale = 1;
  /// The clip's name, at each of its ends.
  Signal<const std::string&> onComplete;

 protected:
  void Bind(Binder& bind) override;

 private:
  struct Track {
    struct Next {
      std::string clip;
      bool loop;
    };

    const Clip* clip = nullptr;
    float time = 0;
    bool loop = false;
    bool playing = false;
    Action onComplete;
    std::vector<Next> queue;
  };

  void Update() override;
  void Advance(int index, float seconds);
  void Apply();
  const Clip* FindClip(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Clip> clips;
  std::array<Track, kTracks> tracks;
};

}  // namespace pellor
