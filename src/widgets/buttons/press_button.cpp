/*
 * Scales a button's body while a finger holds it and brings it back on release. Bind takes the
 * body's scale from the layout as the rest size, and later sizes are multiples of it. `held`
 * remembers a press that has not been released, which lets the release and OnDisable restore the
 * body.
 */
#include "widgets/buttons/press_button.h"

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"

namespace pellor {
namespace {

constexpr float kSeconds = 0.1f;
constexpr float kShrunk = 0.88f;
constexpr float kSwollen = 1.24f;

}  // namespace

void PressButton::Bind(Binder& bind) {
  Button::Bind(bind);
  body = node;
  // The button's own node stays the body when the layout names no other.
  bind.Optional("body", body);
  bind("SoundType", soundType);
  bind("BtnAnimType", btnAnimType);
  restScale = body->scale;
}

void PressButton::OnPointerDown(const PointerEvent& event) {
  if (Accepts(event)) ShowButtonAnimate(true);
  Button::OnPointerDown(event);
}

void PressButton::OnPointerUp(const PointerEvent& event) {
  // Also when the button was switched off under the finger, or it would stay pressed in.
  if (Accepts(event) || held) ShowButtonAnimate(false);
  Button::OnPointerUp(event);
}

void PressButton::OnDisable() {
  if (held) Settle();
}

void PressButton::ShowButtonAnimate(bool pressed) {
  held = pressed;
  Tween tween(body);
  // A press and a release soon after it would otherwise pull the scale in two directions. At a
  // rest scale of 1.5, Small goes to 1.32 and Big to 1.86, while None only records the press.
  tween.Kill();
  if (!pressed) {
    tween.ScaleTo(restScale, kSeconds);
  } else if (btnAnimType == BtnAnimType::Small) {
    tween.ScaleTo(restScale * kShrunk, kSeconds);
  } else if (btnAnimType == BtnAnimType::Big) {
    tween.ScaleTo(restScale * kSwollen, kSeconds).SetEase(Ease::OutBack);
  }
}

void PressButton::Settle() {
  held = false;
  Tween(body).Kill();
  if (body) body->scale = restScale;
}

}  // namespace pellor
