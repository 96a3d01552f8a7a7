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
  /// Lets a graphic whose node catches touches leave a hole for them.
  virtual bool CatchesTouchAt(Vec2 /*canvasPoint*/) const { return true; }

  Color color = kWhite;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
