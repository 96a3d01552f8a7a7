/*
 * Keeps a clamped value and mirrors it in the horizontal anchors of the fill and handle. Presses
 * and drags both go through SetValue, which reports changes, while binding places the parts
 * silently.
 */
#include "engine/ui/slider.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
  Control::Bind(bind);
  node->catchesTouches = interactable;
  BIND(value, minValue, maxValue);
  bind.Optional("fill", fill);
  bind.Optional("handle", handle);
  SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  // Compared after clamping, so dragging on past an end emits nothing more.
  if (value != before) onValueChanged.Emit(value);
}

void Slider::SetValueSilently(float newValue) {
  value = std::isnan(newValue) ? minValue : std::max(minValue, std::min(newValue, maxValue));
  // With ends 20 and 60, a value of 30 gives 0.25; equal ends give 0 rather than a division by
  // zero.
  const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  if (fill) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = fraction;
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = node->LocalRect();
  if (!Accepts(event) || track.Empty()) return;
  SetValue(Lerp(minValue, maxValue, (node->CanvasToLocal(event.position).x - track.min.x) / track.Size().x));
}

}  // namespace pellor
