#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pellor {

class DrawList;

/// Where a node stands this frame.
struct Placement {
  Affine toCanvas;
  Rect rect;
  /// The opacity of the node and all above it.
  float alpha = 1;
};

/// A component that draws. A node has at most one.
class Graphic : public Component {
 public:
  virtual void Draw(DrawList& list, const Placement& placement) = 0;

  Color color = kWhite;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
