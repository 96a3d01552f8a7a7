/*
 * Shows the time left until a target and signals once it has run out. Refresh writes the text and
 * only flags the end; the next OnUpdate emits the signal, so a target already past does not call
 * listeners from inside StartCountdown.
 */
#include "widgets/timers/countdown_timer.h"

#include <fmt/format.h>

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(CountdownTimer);

std::string FormatTimeLeft(TimeSpan left) {
  left = std::max(left, TimeSpan());
  // The same letters in every language, as the digits are.
  if (left.Days() > 0) return fmt::format("{}d {:02}h", left.Days(), left.Hours());
  if (left.Hours() == 0) return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void CountdownTimer::Bind(Binder& bind) {
  timeText = node->GetComponent<Text>();
  bind.Optional("timeText", timeText);
  BIND(refreshInterval);
}

void CountdownTimer::StartCountdown(DateTime target) {
  targetTime = target;
  Refresh();
  isStart = true;
}

void CountdownTimer::OnUpdate(float, float realElapseSeconds) {
  // Both flags are cleared before the signal, so a listener may start a new countdown and it keeps
  // running.
  if (std::exchange(noticePending, false)) {
    isStart = false;
    CountdownOver.Emit();
  }
  if (!isStart) return;
  // With an interval of 0 this holds in every update, and the text is rewritten each time.
  if (currentRefreshInterval >= refreshInterval) {
    currentRefreshInterval = 0;
    Refresh();
  } else {
    currentRefreshInterval += realElapseSeconds;
  }
}

void CountdownTimer::OnReset() {
  isStart = noticePending = false;
  currentRefreshInterval = 0;
  CountdownOver.Clear();
}

void CountdownTimer::Refresh() {
  const TimeSpan leftTime = targetTime - DateTime::Now();
  if (timeText) timeText->SetText(FormatTimeLeft(leftTime));
  noticePending = leftTime <= TimeSpan();
}

}  // namespace pellor
