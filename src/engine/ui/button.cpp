/*
 * Passes pointer events on as a button's signals, dropping any that `Accepts` refuses.
 */
#include "engine/ui/button.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(Button);

namespace {

constexpr float kFingerSize = 96;

}  // namespace

void Control::Bind(Binder& bind) {
  // Set before `BIND`, so that these are defaults which bound values can replace.
  node->catchesTouches = true;
  node->minTouchSize = kFingerSize;
  BIND(interactable, node->catchesTouches, node->minTouchSize);
}

void Button::OnPointerDown(const PointerEvent& event) {
  if (Accepts(event)) onPress.Emit();
}

void Button::OnPointerUp(const PointerEvent& event) {
  if (Accepts(event)) onRelease.Emit();
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) onClick.Emit();
}

}  // namespace pellor
