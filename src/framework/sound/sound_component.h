#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

/// Sets up the game's sound groups and remembers the music. Sounds are played through `SoundExtension`.
class SoundComponent final : public KestrumComponent {
 public:
  static constexpr char kMusicGroup[] = "Music";
  static constexpr char kSoundGroup[] = "Sound";
  static constexpr char kUISoundGroup[] = "UISound";

  /// 0, and nothing played, while the group is muted.
  SoundId PlaySound(std::string_view name, std::string_view group, const PlayOptions& options);
  bool StopSound(SoundId id, float fadeOutSeconds = 0) { return Audio::Instance().Stop(id, fadeOutSeconds); }

  std::optional<SoundId> musicSerialId;

 private:
  void Awake() override;
};

}  // namespace pellor
