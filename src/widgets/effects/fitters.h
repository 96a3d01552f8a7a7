#pragma once

#include "engine/scene/component.h"

/// Components that fit their node into the room that the screen, a notch or a banner leaves.
namespace pellor {

/// Scales its node down, never up, until its size fits its parent's.
class ShrinkToFit final : public Component {
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

/// Scales its node up, never down, until it covers its parent: a scene drawn for the tallest phones still reaches the
/// edges of a taller one.
class GrowToCover final : public Component {
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

/// Fills its parent, which spans the screen, less whatever a notch or a system bar covers.
class SafeAreaFitter final : public Component {
  void OnEnable() override;
};

}  // namespace pellor
