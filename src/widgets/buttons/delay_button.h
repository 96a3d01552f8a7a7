#pragma once

#include "widgets/buttons/press_button.h"

namespace pellor {

/// The standard button. Its click arrives a moment after the tap, with a sound and a tick of vibration, and it takes no
/// further tap meanwhile. A screen that switches it off during that moment also stops the click on its way.
class DelayButton : public PressButton {
 public:
  /// Makes `onClickCall` the only thing that a click does.
  virtual void OnInit(Owner owner, Action onClickCall);
  /// Drops the listeners and a click still on its way, and leaves the button at rest and interactable.
  void OnReset();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// 0 clicks at once.
  float delayTime = 0.05f;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override;

 private:
  void DropPendingClick();

  Scope pendingClick;
  bool waiting = false;
};

}  // namespace pellor
