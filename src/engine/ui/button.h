#pragma once

#include "engine/core/signal.h"
#include "engine/scene/input.h"

namespace pellor {

/// The base of everything a finger can work. Its node catches touches, over at least 96 units each way.
class Control : public Component, public PointerHandler {
 public:
  bool interactable = true;

 protected:
  void Bind(Binder& bind) override;
  bool Accepts(const PointerEvent& event) const { return interactable && event.button == PointerButton::Left; }
};

/// Reports presses and clicks while interactable. It has no look of its own.
class Button : public Control {
 public:
  /// What a tap does, from code.
  void Click() { OnPointerClick({}); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> onPress;
  Signal<> onRelease;
  Signal<> onClick;
};

}  // namespace pellor
