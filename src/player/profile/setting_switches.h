#pragma once

#include "widgets/buttons/switch_button.h"

namespace pellor {

/// The music, sound and vibration switches that both settings popups have. A change is saved and heard at once.
class SettingSwitches : public Component {
 public:
  /// Shows the saved settings, and takes taps for as long as `owner` lives.
  void OnInit(const Owner& owner);

 private:
  void Bind(Binder& bind) override;
  void ToggleMusic();
  void ToggleAudio();
  void ToggleShake();

  Ref<SwitchButton> Music_Btn, Audio_Btn, Shake_Btn;
};

}  // namespace pellor
