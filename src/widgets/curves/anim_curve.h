/*
 * Turns elapsed time into an eased value between two ends, with one ready-made function for each
 * curve in use.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/tween/ease.h"

/// The value `elapsed` seconds into an eased change that takes `duration`.
namespace pellor::AnimCurve {

template <Ease ease>
float Eased(float from, float to, float elapsed, float duration) {
  // A duration of 0 or less gives the end of the curve. Halfway from 10 to 20, OutQuad evaluates
  // to 0.75 and gives 17.5.
  return Lerp(from, to, Evaluate(ease, duration > 0 ? elapsed / duration : 1));
}

inline constexpr auto OutQuad = Eased<Ease::OutQuad>;
inline constexpr auto InoutQuad = Eased<Ease::InOutQuad>;
inline constexpr auto InoutCubic = Eased<Ease::InOutCubic>;
inline constexpr auto OutCubic = Eased<Ease::OutCubic>;
inline constexpr auto InOutQuart = Eased<Ease::InOutQuart>;
inline constexpr auto InSine = Eased<Ease::InSine>;
inline constexpr auto OutSine = Eased<Ease::OutSine>;
inline constexpr auto InOutSine = Eased<Ease::InOutSine>;

}  // namespace pellor::AnimCurve
