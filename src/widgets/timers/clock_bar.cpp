/*
 * Drives a countdown and turns clock pointers by quarter turns. ClockBar hands its updates to the
 * timer and steps the pointer by its own count of real time, while ClockAnimControl leaves the
 * turning to an endless tween that lives from OnEnable to OnDisable.
 */
#include "widgets/timers/clock_bar.h"

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"

namespace pellor {

PELLOR_COMPONENT(ClockBar);
PELLOR_COMPONENT(ClockAnimControl);

namespace {

constexpr float kQuarterTurn = -90;

}  // namespace

void ClockBar::Bind(Binder& bind) {
  BIND(timer, pointer, moveTime);
  bind.Optional("finishText", finishText);
}

void ClockBar::StartCountdown(DateTime target) {
  SetRunning(true);
  timer->StartCountdown(target);
}

void ClockBar::SetFinishState() {
  SetRunning(false);
  timer->OnReset();
}

void ClockBar::SetRunning(bool isRunning) {
  isStart = isRunning;
  if (timer->timeText) timer->timeText->GetNode()->SetActive(isRunning);
  if (finishText) finishText->SetActive(!isRunning);
}

void ClockBar::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  // The timer goes first: a CountdownOver listener may call SetFinishState, and the pointer then
  // takes no further step in this update.
  timer->OnUpdate(elapseSeconds, realElapseSeconds);
  if (!isStart) return;
  if (currentTime >= moveTime) {
    currentTime = 0;
    Tween(pointer).RotateTo(kQuarterTurn, 0.2f).SetRelative();
  } else {
    currentTime += realElapseSeconds;
  }
}

void ClockBar::OnReset() {
  timer->OnReset();
  // Killed before the angle is set, or a turn under way would carry the pointer off again.
  Tween(pointer).Kill();
  pointer->rotation = kQuarterTurn;
  isStart = false;
}

void ClockAnimControl::Bind(Binder& bind) { BIND(ClockPointer); }

void ClockAnimControl::OnEnable() {
  Tween(ClockPointer)
      .RotateTo(kQuarterTurn, 1)
      .SetRelative()
      .SetEase(Ease::InOutSine)
      .SetDelay(1)
      .SetLoops(kForever, LoopType::Incremental);
}

void ClockAnimControl::OnDisable() { Tween(ClockPointer).Kill(); }

}  // namespace pellor
