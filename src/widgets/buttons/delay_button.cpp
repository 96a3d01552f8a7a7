/*
 * Puts a short wait between a tap and its click. OnPointerClick sets `waiting` and schedules the
 * click in `pendingClick`, and the pointer handlers ignore events until DropPendingClick clears
 * both. Reset and disabling go through the same method, so the flag and the scheduled click end
 * together.
 */
#include "widgets/buttons/delay_button.h"

#include "engine/layout/binder.h"
#include "framework/sound/sound_extension.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(DelayButton);

void DelayButton::Bind(Binder& bind) {
  PressButton::Bind(bind);
  BIND(delayTime);
}

void DelayButton::OnInit(Owner owner, Action onClickCall) {
  // The sound type is read when the click happens, so a change made after OnInit still counts.
  onClick.Set(std::move(owner), [this, onClickCall = std::move(onClickCall)] {
    SoundExtension::PlayAudio(soundType);
    VantorUtility::PlayerVibrator(EVibatorType::VeryShort);
    Invoke(onClickCall);
  });
}

void DelayButton::OnReset() {
  StopAllRoutines();
  DropPendingClick();
  onClick.Clear();
  Settle();
  interactable = true;
}

void DelayButton::OnPointerDown(const PointerEvent& event) {
  if (!waiting) PressButton::OnPointerDown(event);
}

void DelayButton::OnPointerUp(const PointerEvent& event) {
  if (!waiting) PressButton::OnPointerUp(event);
}

void DelayButton::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event) || waiting) return;
  if (delayTime <= 0) return onClick.Emit();
  // The wait keeps its own flag, so that a screen's own switching off (a spin that has begun meanwhile) is not
  // undone when it ends.
  waiting = true;
  // OnPointerUp is ignored while waiting, so the body is released here.
  ShowButtonAnimate(false);
  Delay(pendingClick, delayTime, [this] {
    // The wait is over before the listeners run, so they find the button ready for another tap.
    DropPendingClick();
    if (interactable) onClick.Emit();
  });
}

void DelayButton::OnDisable() {
  PressButton::OnDisable();
  DropPendingClick();
}

void DelayButton::DropPendingClick() {
  pendingClick.Cancel();
  waiting = false;
}

}  // namespace pellor
