/*
 * Moves the root node along two sine waves until the time is up, then puts it back at zero.
 * Starting a shake releases the one before, so they do not add up, and disabling the component
 * releases too.
 */
#include "widgets/effects/shake_controller.h"

#include "engine/core/time.h"
#include "engine/scene/screen.h"

namespace pellor {

PELLOR_COMPONENT(ShakeController);

namespace {

constexpr float kDuration = 0.5f;
constexpr float kScreenFraction = 0.025f;

}  // namespace

void ShakeController::StartShake(float speed, float strength, float shakeTime) {
  Release();
  StartRoutine(Shake(speed, strength, shakeTime));
}

void ShakeController::Release() {
  StopAllRoutines();
  Node::Root()->anchoredPosition = Vec2(0);
}

Routine ShakeController::Shake(float speed, float strength, float shakeTime) {
  // On a canvas 1000 wide, strength 1 reaches 25 units to each side.
  const Vec2 reach = Screen::Canvas().Size() * strength * kScreenFraction;
  // The time is counted in units of kDuration: a shakeTime of 2 runs for one second.
  for (float time = 0; time / kDuration <= shakeTime; time += Time::Delta()) {
    // Out of step, so that the picture does not just slide along a diagonal.
    Node::Root()->anchoredPosition = reach * Vec2(std::sin(time * speed), std::sin(time * speed * 1.4f));
    co_await NextFrame();
  }
  Release();
}

}  // namespace pellor
