/*
 * Offsets a node's position and angle along a sine wave, measured from a rest pose saved when the
 * shake starts. OnInit resets, saves the pose and starts the routine, or leaves a flag for
 * OnEnable if the component is not running. OnReset puts the pose back before forgetting it, as
 * Displace reads it.
 */
#include "widgets/effects/object_shaker.h"

#include "engine/core/time.h"
#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(ObjectShaker);

void ObjectShaker::Bind(Binder& bind) {
  BIND(positionShake, angleShake, cycleTime, cycleCount, fixShake, unscaleTime, bothDir, shakeBetweenTime, loop,
       playOnWake);
}

void ObjectShaker::OnEnable() {
  if (playOnWake || startWhenShown) OnInit();
}

void ObjectShaker::OnInit() {
  // Must come before the pose is saved, or a restart in mid-shake would take the displaced pose
  // for the rest pose.
  OnReset();
  rest = {node->anchoredPosition, node->rotation};
  startWhenShown = !Running();
  if (Running()) StartRoutine(Shake());
}

void ObjectShaker::Restart() { Enabled() ? OnInit() : SetEnabled(true); }

void ObjectShaker::OnReset() {
  startWhenShown = false;
  StopAllRoutines();
  if (rest) Displace(0);
  rest.reset();
}

Routine ObjectShaker::Shake() {
  const auto count = static_cast<float>(cycleCount);
  do {
    for (float cycles = 0; cycles < count && cycleTime > 0;
         cycles += (unscaleTime ? Time::UnscaledDelta() : Time::Delta()) / cycleTime) {
      // Strength falls in steps, one for each whole cycle: with six cycles the first has 1 and the
      // third 1 - 2/6, about 0.67.
      const float strength = fixShake ? 1 : 1 - std::floor(cycles) / count;
      // A full sine wave swings to both sides; half a wave goes out one way and back.
      Displace(strength * std::sin(glm::fract(cycles) * (bothDir ? 2 : 1) * kPi));
      co_await NextFrame();
    }
    Displace(0);
    co_await Seconds(shakeBetweenTime);
  } while (loop);
}

void ObjectShaker::Displace(float amount) {
  // A property with no shake set is not written, so other code can move it meanwhile.
  if (positionShake != Vec2(0)) node->anchoredPosition = rest->position + positionShake * amount;
  if (angleShake != 0) node->rotation = rest->angle + angleShake * amount;
}

}  // namespace pellor
