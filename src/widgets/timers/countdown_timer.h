#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/text/text.h"
#include "platform/time/date_time.h"

namespace pellor {

/// "1d 03h", "02:05:09" or "04:07". A time that has passed reads "00:00".
std::string FormatTimeLeft(TimeSpan left);

/// A text that counts down to a local time. Its owner calls `OnUpdate` every frame and `OnReset` when it is done with
/// it.
class CountdownTimer : public Component {
 public:
  void StartCountdown(DateTime target);
  bool IsStart() const { return isStart; }

  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  /// Stops, and drops the listeners.
  void OnReset();

  /// Once, in the update after the time has run out.
  Signal<> CountdownOver;
  Ref<Text> timeText;

 protected:
  void Bind(Binder& bind) override;

 private:
  void Refresh();

  float refreshInterval = 0;
  DateTime targetTime;
  float currentRefreshInterval = 0;
  bool noticePending = false;
  bool isStart = false;
};

}  // namespace pellor
