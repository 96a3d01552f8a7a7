/*
 * Builds each reading from the Unix epoch plus one shift, with the machine's time added unless the
 * clock is virtual; setting and advancing change that shift alone.
 */
#include "platform/time/clock.h"

#include <chrono>

namespace pellor {
namespace {

TimeSpan MachineTimeSinceEpoch() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  return TimeSpan::FromTicks(std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace

Clock::Clock(std::optional<DateTime> virtualStart) : isVirtual(virtualStart.has_value()) {
  if (virtualStart) Set(*virtualStart);
}

DateTime Clock::UtcNow() const { return UnixEpoch() + (isVirtual ? shift : shift + MachineTimeSinceEpoch()); }

// Adds the gap between the wanted and the current reading, so one formula serves both modes.
void Clock::Set(DateTime time) { shift = shift + (time.ToUniversalTime() - UtcNow()); }

void Clock::Advance(float realSeconds) {
  if (isVirtual) shift = shift + TimeSpan::FromSeconds(realSeconds);
}

}  // namespace pellor
