#pragma once

#include "widgets/buttons/press_button.h"

namespace pellor {

/// The on/off switch of the settings screens. A tap only reports itself: the listener changes the setting, then the
/// switch.
class SwitchButton final : public PressButton {
 public:
  bool IsOn() const { return isOn; }
  /// With `moveKnob`, also puts the body on its side.
  void SetStatus(bool setOn, bool moveKnob = false);
  /// The change after a tap: at once, or with the body sliding across.
  void ShowStatusChangeAnim(bool setOn, bool slide = false);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> on, off;
  bool isOn = false;
};

}  // namespace pellor
