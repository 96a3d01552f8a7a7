#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(ScrollView);

namespace {

/// Rates are per second.
constexpr float kFriction = 2;
constexpr float kSpringRate = 12;
constexpr float kBrakeRate = 30;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr float kWheelSpeed = 500;
constexpr float kRubberStiffness = 0.55f;

/// How far content follows a finger that has pulled it past its end: ever less, and never a whole view.
float Rubber(float pull, float viewSize) {
  return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)), pull);
}

}  // namespace

void ScrollView::Bind(Binder& bind) {
  node->clips = node->catchesTouches = true;
  BIND(content, horizontal, vertical, draggable, elastic, node->clips);
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

Rect ScrollView::Travel() const {
  const Rect view = content->Parent()->LocalRect();
  const Rect own = content->LocalRect();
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
  velocity[axis] = 0;
  placed = true;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  dragging = draggable;
  grabOffset = content->anchoredPosition - node->CanvasToLocal(event.position);
  if (dragging) StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging || !draggable) return;
  const Rect travel = Travel();
  const Vec2 wanted = node->CanvasToLocal(event.position) + grabOffset;
  const Vec2 within = glm::clamp(wanted, travel.min, travel.max);
  for (const int axis : {0, 1}) {
    const float stretch = elastic ? Rubber(wanted[axis] - within[axis], std::max(node->Size()[axis], 1.0f)) : 0;
    if (Moves(axis)) content->anchoredPosition[axis] = within[axis] + stretch;
  }
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging = false; }

void ScrollView::OnWheel(float notches) {
  if (!draggable || dragging) return;
  const int axis = vertical ? 1 : 0;
  const float push = (vertical ? -notches : notches) * kWheelSpeed;
  velocity[axis] = push * velocity[axis] > 0 ? velocity[axis] + push : push;
}

void ScrollView::Coast(int axis, float seconds) {
  const Rect travel = Travel();
  float& position = content->anchoredPosition[axis];
  float& speed = velocity[axis];
  position += speed * seconds;
  const float end = std::clamp(position, travel.min[axis], travel.max[axis]);
  const float overshoot = position - end;
  speed *= std::exp(-(overshoot == 0 ? kFriction : kBrakeRate) * seconds);
  if (std::abs(speed) < kRestingSpeed) speed = 0;
  const bool springs = elastic && std::abs(overshoot) > kRestingDistance;
  position = end + (springs ? overshoot * std::exp(-kSpringRate * seconds) : 0);
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (dragging && seconds > 0) {
    velocity =
        Lerp(velocity, (content->anchoredPosition - lastPosition) / seconds, Clamp01(kVelocitySmoothing * seconds));
  } else if (!std::exchange(placed, false)) {
    for (const int axis : {0, 1}) {
      if (Moves(axis)) Coast(axis, seconds);
    }
  }
  if (std::exchange(lastPosition, content->anchoredPosition) != content->anchoredPosition) {
    onValueChanged.Emit(NormalizedPosition());
  }
}

}  // namespace pellor
