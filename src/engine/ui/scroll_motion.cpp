/*
 * Works out scroll positions along one axis from drags, wheel notches and elapsed time. During a
 * drag, Follow places the content and Track learns `velocity`; otherwise Coast spends that
 * velocity, or what PushByWheel made of it, and draws an overshoot back.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace pellor {
namespace {

/// Rates are per second.
constexpr double kFriction = 2;
constexpr double kSpringRate = 12;
constexpr double kBrakeRate = 30;
constexpr double kTrackingRate = 20;
constexpr double kRestingSpeed = 8;
constexpr double kRestingDistance = 0.5;
constexpr double kWheelSpeed = 500;
constexpr double kRubberStiffness = 0.55;

}  // namespace

double ScrollMotion::Follow(double wanted, Range range, double viewSize) const {
  const double within = std::clamp(wanted, range.min, range.max);
  if (!elastic || viewSize <= 0) return within;
  const double pull = wanted - within;
  // In a view of 100, a pull of 100 past the end moves the content 100 * (1 - 1 / 1.55), about
  // 35.5; copysign restores the side.
  return within + std::copysign(viewSize * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)), pull);
}

void ScrollMotion::Track(double moved, float seconds) {
  if (seconds > 0) velocity = std::lerp(velocity, moved / seconds, std::min(kTrackingRate * seconds, 1.0));
}

void ScrollMotion::PushByWheel(float notches) {
  velocity = (notches * velocity > 0 ? velocity : 0) + notches * kWheelSpeed;
}

double ScrollMotion::Coast(double position, Range range, float seconds) {
  position += velocity * seconds;
  const double end = std::clamp(position, range.min, range.max);
  const double overshoot = position - end;
  // Exponential decay makes two half frames slow the content as much as one whole frame.
  velocity *= std::exp(-(overshoot == 0 ? kFriction : kBrakeRate) * seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  const bool springs = elastic && std::abs(overshoot) > kRestingDistance;
  return end + (springs ? overshoot * std::exp(-kSpringRate * seconds) : 0);
}

}  // namespace pellor
