#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace pellor {

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
 public:
  /// Whether a tap may turn off the one that is on.
  bool allowSwitchOff = false;

 protected:
  void Bind(Binder& bind) override;
};

/// A button with an on and an off state, which shows its optional nodes `whenOn` and `whenOff` accordingly.
class Toggle : public Button {
 public:
  bool IsOn() const { return isOn; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }

  void OnPointerClick(const PointerEvent& event) override;

  Signal<bool> onValueChanged;
  /// Asked with the new state before a tap changes it; false vetoes. It may capture only what outlives the toggle.
  std::function<bool(bool)> mayChange;

 protected:
  void Bind(Binder& bind) override;

 private:
  void Set(bool on, bool notify);
  void ShowState();

  Ref<Node> whenOn, whenOff;
  bool isOn = false;
};

}  // namespace pellor
