/*
 * Holds one clock for the whole game, which `Advance` moves and the getters read, so callers see
 * the same times throughout a frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/singleton.h"

namespace pellor::Time {
namespace {

constexpr float kLongestFrame = 1 / 3.0f;

struct FrameClock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
};

FrameClock& State() { return Singleton<FrameClock>(); }

}  // namespace

float Delta() { return State().delta; }
float UnscaledDelta() { return State().unscaledDelta; }
double Now() { return State().now; }
double RealNow() { return State().realNow; }
int64_t FrameCount() { return State().frame; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = scale; }

void Advance(float realSeconds) {
  FrameClock& clock = State();
  clock.unscaledDelta = realSeconds;
  // The cap comes before the scale: 0.5 real seconds at scale 2 give a delta of about 0.67, not 1,
  // while `realNow` still gains the full 0.5.
  clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
  clock.now += clock.delta;
  clock.realNow += realSeconds;
  ++clock.frame;
}

}  // namespace pellor::Time
