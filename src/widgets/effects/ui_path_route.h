#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace pellor {

/// A flight path drawn in a layout: the children of `routeParent` are the start and then, for each stretch of a cubic
/// Bezier curve, its end and its two control points.
class UIPathRoute : public Component {
 public:
  /// Stretches `ablePanel`, and the route in it, down to the target, then flies a copy of `originItem` along it.
  void FlyEffectTo(const Node& originItem, Vec2 targetWorldPosition, float useTime, Owner owner,
                   std::function<void(Node*)> onHit);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Node> routeParent, ablePanel;
};

}  // namespace pellor
