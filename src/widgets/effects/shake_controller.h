#pragma once

#include "engine/scene/node.h"

namespace pellor {

/// Shakes the whole screen.
class ShakeController : public Component {
 public:
  /// `strength` 1 moves the picture by a fortieth of the screen. The shake lasts `shakeTime` times half a second.
  void StartShake(float speed, float strength, float shakeTime);
  void Release();

 private:
  void OnDisable() override { Release(); }
  Routine Shake(float speed, float strength, float shakeTime);
};

}  // namespace pellor
