#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace pellor {

/// Counts from 1. 0 is silence.
using SoundId = int;

class SoundDevice;

struct PlayOptions {
  bool loop = false;
  /// In a full group, a sound replaces the oldest of those with the lowest priority that is not above its own.
  int priority = 0;
  float volume = 1;
  float fadeInSeconds = 0;
};

/// Plays sounds by address in named groups. Without an open device it keeps the same books and stays silent.
class Audio {
 public:
  static Audio& Instance() { return Singleton<Audio>(); }
  Audio();
  ~Audio();

  /// A machine without sound is logged and played on silently.
  void OpenDevice();

  void AddGroup(std::string name, int voices, float volume = 1);
  bool HasGroup(std::string_view group) const;
  /// Does nothing for a group that does not exist.
  void SetMuted(std::string_view group, bool muted);
  bool IsMuted(std::string_view group) const;

  SoundId Play(std::string_view address, std::string_view group, const PlayOptions& options = {});
  /// Whether that sound was playing.
  bool Stop(SoundId id, float fadeOutSeconds = 0);
  void StopAll();
  bool IsPlaying(SoundId id) const;

  /// The engine calls this once a frame.
  void Update(float realSeconds);

  /// The address of each sound as it starts.
  Signal<const std::string&> onPlay;

 private:
  struct Group {
    int voices;
    float volume;
    bool muted = false;
  };
  struct Voice {
    SoundId id;
    const Group* group;
    PlayOptions options;
    float secondsLeft;
    float fade;
    /// Per second; negative on the way out.
    float fadeRate;
  };

  bool MakeRoom(const Group& group, int priority);
  static float Loudness(const Voice& voice);

  std::map<std::string, Group, std::less<>> groups;
  std::vector<Voice> voices;
  std::unique_ptr<SoundDevice> device;
  SoundId lastId = 0;
};

}  // namespace pellor
