#pragma once

#include "engine/ui/button.h"

namespace pellor {

/// A value between two ends, shown by the width of `fill` and the place of `handle` within their parents. It is a
/// progress bar unless the layout makes it interactable.
class Slider : public Control, public DragHandler {
 public:
  Slider() { interactable = false; }

  float Value() const { return value; }
  Node* Fill() const { return fill.Get(); }
  /// Clamps to the ends exactly.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  Signal<float> onValueChanged;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Node> fill, handle;
  float value = 0;
};

}  // namespace pellor
