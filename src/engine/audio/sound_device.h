#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/object.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace pellor {

/// The speaker. Short sounds are decoded once and kept; a long one is streamed, and only one at a time. It
/// is silent while the game is in the background.
class SoundDevice : public Object {
 public:
  /// Throws when the machine has no sound.
  SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  void Start(SoundId id, std::string_view address, bool loop, float loudness);
  void Stop(SoundId id);
  void SetLoudness(SoundId id, float loudness);

 private:
  static constexpr int kChannels = 32;

  /// Negative when the sound is on none.
  int ChannelOf(SoundId id) const;

  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>, std::less<>> chunks;
  std::array<SoundId, kChannels> channels{};
  std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> stream;
  SoundId streamed = 0;
};

}  // namespace pellor
