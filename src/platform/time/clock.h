#pragma once

#include <optional>

#include "platform/time/date_time.h"

namespace pellor {

/// The device's date and time, read through `DateTime::Now()`. It follows the machine's clock or, given a start time,
/// is virtual and moves only with the frames.
class Clock {
 public:
  static Clock& Instance();

  explicit Clock(std::optional<DateTime> virtualStart);

  bool IsVirtual() const { return isVirtual; }
  DateTime UtcNow() const;
  /// Moves the clock, which runs on from there. A time without a kind is local.
  void Set(DateTime time);
  void Advance(float realSeconds);

 private:
  bool isVirtual;
  /// From the machine's time, or from the Unix epoch when virtual.
  TimeSpan shift;
};

}  // namespace pellor
