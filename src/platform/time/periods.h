#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/time/date_time.h"

/// How a feature that gives something once a day or once a term reads a clock that may jump either way: across time
/// zones, with a clock put right, or with a date flipped back and forth. Days and terms are numbered, later ones
/// higher.
namespace pellor {

/// A new day is one later than the last day that gave something. Moves `last` on to `today` when it is, and never
/// back, so that returning to an earlier date and forth again gives nothing more.
constexpr bool MoveOnToDay(int& last, int today) {
  if (today <= last) return false;
  last = today;
  return true;
}

/// Counts and pays only while the clock lies inside the period, its end excluded.
inline bool Inside(DateTime now, DateTime start, DateTime end) { return start <= now && now < end; }

/// The period the clock lies in, or the first after it that has not been paid: one that was paid is never entered
/// again, whatever the clock does.
inline int FirstUnpaid(int now, std::span<const int> paid) {
  while (std::ranges::find(paid, now) != paid.end()) ++now;
  return now;
}

/// Keeps the latest payments, enough to outlast any clock put right or flight across the world.
inline void RememberPaid(std::vector<int>& paid, int period) {
  constexpr size_t kRemembered = 16;
  if (std::ranges::find(paid, period) != paid.end()) return;
  paid.push_back(period);
  if (paid.size() > kRemembered) paid.erase(paid.begin(), paid.end() - kRemembered);
}

}  // namespace pellor
