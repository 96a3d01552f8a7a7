#pragma once

#include <functional>

#include "engine/layout/binder.h"

namespace pellor {

/// Shows a beginner where to tap, once they have left the screen alone for a while.
class IdleFinger final : public Component {
 public:
  void OnRelease();

  /// Asked whenever the wait is over. Null is no finger.
  std::function<Node*()> chooseTarget;

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void PointAt(const Node& target);

  /// From the middle of the target.
  Vec2 fingerOffset{25, -50};
  Ref<Node> guideFingerObject;
  float idleSeconds = 0;
};

}  // namespace pellor
