#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace pellor {

/// Repeats an ambient sound at an interval. It is silent until resumed.
class AutoPlaySound final : public Component {
 public:
  void MuteSound();
  /// Also plays at once.
  void ResumeSound();

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void OnDestroy() override { MuteSound(); }
  void PlaySound();

  float playSoundInterval = 1;
  std::string soundName;
  float volumn = 1;
  float accumulatedTime = 0;
  SoundId audioIDCache = 0;
  bool isMute = true;
};

}  // namespace pellor
