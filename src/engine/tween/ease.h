#pragma once

namespace pellor {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// How far along a motion is at `t` of its time. It gives 0 at 0 and 1 at 1, and may overshoot between.
float Evaluate(Ease ease, float t);

}  // namespace pellor
