/*
 * Turns drags, wheel notches and requests from code into the content's anchored position, with one
 * ScrollMotion per axis. Drag events move the content at once; LateUpdate then either measures
 * that movement for the fling or lets the motion coast, and emits a signal if the position
 * changed. The limits come from Travel, worked out afresh on each use, so a resized view or
 * content counts at once.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(ScrollView);

void ScrollView::Bind(Binder& bind) {
  node->clips = node->catchesTouches = true;
  BIND(content, horizontal, vertical, draggable, motion[0].elastic, motion[1].elastic, node->clips);
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

Rect ScrollView::Travel() const {
  const Rect view = content->Parent()->LocalRect();
  const Rect own = content->LocalRect();
  // Taking the anchored position out leaves the part that does not change with scrolling, so the
  // limits compare directly with `anchoredPosition`. Content 300 wide in a view of 100 overflows
  // by 200 and travels from left - 200 to left; content that fits has no travel.
  const Vec2 origin = content->LocalPosition() - content->anchoredPosition;
  const Vec2 overflow = glm::max(own.Size() * content->scale - view.Size(), 0.0f);
  const float left = view.min.x - own.min.x * content->scale.x - origin.x;
  const float top = view.max.y - own.max.y * content->scale.y - origin.y;
  return {{left - overflow.x, top}, {left, top + overflow.y}};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  Vec2 normalized{0, 1};
  for (const int axis : {0, 1}) {
    const float range = travel.Size()[axis];
    if (range > 0) normalized[axis] = (travel.max[axis] - content->anchoredPosition[axis]) / range;
  }
  return normalized;
}

void ScrollView::SetPosition(int axis, float normalized) {
  const Rect travel = Travel();
  content->anchoredPosition[axis] =
      Lerp(travel.max[axis], travel.min[axis], std::isfinite(normalized) ? normalized : 1);
  motion[axis].velocity = 0;
  placed = true;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  dragging = draggable;
  // Keeps the grabbed point under the pointer; without the offset the content would jump at the
  // first move.
  grabOffset = content->anchoredPosition - node->CanvasToLocal(event.position);
  if (dragging) StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging || !draggable) return;
  const Rect travel = Travel();
  const Vec2 wanted = node->CanvasToLocal(event.position) + grabOffset;
  for (const int axis : {0, 1}) {
    if (!Moves(axis)) continue;
    const double followed = motion[axis].Follow(wanted[axis], {travel.min[axis], travel.max[axis]}, node->Size()[axis]);
    content->anchoredPosition[axis] = static_cast<float>(followed);
  }
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging = false; }

void ScrollView::OnWheel(float notches) {
  // Lowering y brings the content's top into view, hence the minus sign for a vertical view.
  if (draggable && !dragging) motion[vertical ? 1 : 0].PushByWheel(vertical ? -notches : notches);
}

void ScrollView::LateUpdate() {
  const Rect travel = Travel();
  // Cleared during a drag too, so a placement holds off coasting for a single update.
  const bool wasPlaced = std::exchange(placed, false);
  for (const int axis : {0, 1}) {
    float& position = content->anchoredPosition[axis];
    if (dragging) {
      motion[axis].Track(position - lastPosition[axis], Time::UnscaledDelta());
    } else if (Moves(axis) && !wasPlaced) {
      position =
          static_cast<float>(motion[axis].Coast(position, {travel.min[axis], travel.max[axis]}, Time::UnscaledDelta()));
    }
  }
  if (std::exchange(lastPosition, content->anchoredPosition) != content->anchoredPosition) {
    onValueChanged.Emit(NormalizedPosition());
  }
}

}  // namespace pellor
