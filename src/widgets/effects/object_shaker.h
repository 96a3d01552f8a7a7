#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace pellor {

/// Shakes its node in cycles that die away, and again after a rest.
class ObjectShaker : public Component {
 public:
  /// Starts from the present pose: now, or when the node is next shown.
  void OnInit();
  void Restart();
  /// Stops, back at the rest pose.
  void OnReset();

  Vec2 positionShake{0};
  float angleShake = 0;
  float cycleTime = 0.2f;
  int cycleCount = 6;
  /// Every cycle is as strong as the first.
  bool fixShake = false;
  bool unscaleTime = false;
  bool bothDir = true;
  float shakeBetweenTime = 0;
  bool loop = true;
  bool playOnWake = false;

 protected:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  struct Pose {
    Vec2 position;
    float angle;
  };

  Routine Shake();
  void Displace(float amount);

  std::optional<Pose> rest;
  bool startWhenShown = false;
};

}  // namespace pellor
