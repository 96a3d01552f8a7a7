#pragma once

#include "engine/scene/node.h"

namespace pellor {

/// Taps its node with a finger when a beginner has left the screen alone for a while.
class IdleFinger : public Component {
 public:
  void OnRelease();

 private:
  void Update() override;
  void Show();

  Ref<Node> guideFingerObject;
  /// 0 until the wait has begun.
  double lastInputTime = 0;
  Scope loading;
};

}  // namespace pellor
