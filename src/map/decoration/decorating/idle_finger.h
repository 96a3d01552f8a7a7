#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace pellor {

/// Points at a button once the player has touched nothing for a while.
class IdleFinger {
 public:
  /// `chooseTarget` is asked when the wait is over, and may answer null.
  void Update(float elapseSeconds, const std::function<Node*()>& chooseTarget);
  void Release();

 private:
  void PointAt(const Node& target);

  Ref<Node> guideFingerObject;
  float idleSeconds = 0;
};

}  // namespace pellor
