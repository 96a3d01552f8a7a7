#pragma once

#include "widgets/timers/countdown_timer.h"

namespace pellor {

/// A countdown beside a clock whose pointer ticks, and a text to replace it at the end. The layout `ClockBar` is one.
class ClockBar : public Component {
 public:
  void StartCountdown(DateTime target);
  /// Shows the finish text and drops the listeners.
  void SetFinishState();
  Signal<>& CountdownOver() { return timer->CountdownOver; }

  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  void OnReset();

 protected:
  void Bind(Binder& bind) override;

 private:
  void SetRunning(bool isRunning);

  Ref<CountdownTimer> timer;
  Ref<Node> pointer, finishText;
  float currentTime = 0;
  float moveTime = 1;
  bool isStart = false;
};

/// Turns `ClockPointer` a quarter at a time for as long as it is shown.
class ClockAnimControl : public Component {
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> ClockPointer;
};

}  // namespace pellor
