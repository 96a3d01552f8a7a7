#include "widgets/effects/circle_fill_area.h"

#include "engine/core/log.h"
#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(CircleFillArea);

void CircleFillArea::Bind(Binder& bind) { BIND(fillImage, head, delta); }

void CircleFillArea::SetValue(float value, float duration) {
  if (value < target) return Log::Warning("CircleFillArea target value is bigger than value");
  target = std::min(value, 1.0f);
  rate = duration > 0 ? (target - current) / duration : 0;
  if (rate > 0) return;
  Show(current = target);
  onComplete.Emit();
}

void CircleFillArea::OnUpdate(float elapseSeconds, float) {
  if (current >= target) return;
  current = std::min(current + rate * elapseSeconds, target);
  // A filling ring is open at the bottom, so the value is drawn on four fifths of the circle.
  Show(current * 0.8f + (target < 0.5f ? 0.08f : 0.105f));
  if (current == target) onComplete.Emit();
}

void CircleFillArea::OnReset() {
  target = current = fillImage->fillAmount = 0;
  head->rotation = -90;
}

void CircleFillArea::Show(float fill) {
  fillImage->fillAmount = fill;
  head->rotation = -(fill * 360 + delta);
}

}  // namespace pellor
