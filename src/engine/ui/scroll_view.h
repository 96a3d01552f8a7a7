#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/input.h"
#include "engine/ui/scroll_motion.h"

namespace pellor {

/// Moves `content` behind its own rectangle by drag, fling and wheel, springing back from past the ends.
class ScrollView : public Component, public DragHandler {
 public:
  /// 0 with the content's left or bottom end in view, 1 with its right or top end, and beyond those while overshooting.
  /// Content that fits rests at its top left, which reads (0, 1).
  Vec2 NormalizedPosition() const;
  /// Stops a fling.
  void SetVerticalPosition(float normalized) { SetPosition(1, normalized); }
  void StopMovement() { motion[0].velocity = motion[1].velocity = 0; }

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool draggable = true;
  /// The normalized position, late in any frame in which the content moved, whoever moved it.
  Signal<Vec2> onValueChanged;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override;

 private:
  void LateUpdate() override;
  /// The content's anchored positions at normalized 1 (`min`) and 0 (`max`).
  Rect Travel() const;
  bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SetPosition(int axis, float normalized);

  std::array<ScrollMotion, 2> motion;
  Vec2 grabOffset{0};
  Vec2 lastPosition{0};
  bool dragging = false;
  /// Code put the content here this frame, so it does not spring back yet.
  bool placed = false;
};

}  // namespace pellor
