#pragma once

#include "engine/core/signal.h"
#include "engine/ui/picture.h"

namespace pellor {

/// A ring that only ever fills further, with a `head` that rides its end. Its owner calls `OnUpdate`.
class CircleFillArea : public Component {
 public:
  void SetValue(float value, float duration);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  void OnReset();

  /// On reaching the value.
  Signal<> onComplete;

 protected:
  void Bind(Binder& bind) override;

 private:
  void Show(float fill);

  Ref<Picture> fillImage;
  Ref<Node> head;
  /// The head's angle, clockwise, when the ring is empty.
  float delta = 0;
  float target = 0, current = 0, rate = 0;
};

}  // namespace pellor
