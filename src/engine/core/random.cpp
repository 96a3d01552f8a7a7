/*
 * Steps a 64-bit state and scrambles the old value into 32 bits, from which the ranges and
 * fractions are derived.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/singleton.h"

namespace pellor {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005u;
constexpr uint64_t kIncrement = 1442695040888963407u;
constexpr uint32_t kFloatSteps = (1 << 24) - 1;

}  // namespace

Random::Random(uint64_t seed) : state(seed + kIncrement) { Next(); }

Random& Random::Shared() { return Singleton<Random>(); }

uint32_t Random::Next() {
  const uint64_t old = std::exchange(state, state * kMultiplier + kIncrement);
  return std::rotr(static_cast<uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because max - min can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales 32 bits down to the span: for Range(0, 6), a Next() of 2^31 gives 3.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// A float holds 24 bits exactly, so the largest draw gives exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / kFloatSteps; }

}  // namespace pellor
