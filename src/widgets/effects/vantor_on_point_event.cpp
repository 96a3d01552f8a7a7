/*
 * Turns pointer events into a paint signal that repeats every frame. The handlers only record or
 * clear the button in `input`; Update reads it and emits, so a button held still keeps painting.
 */
#include "widgets/effects/vantor_on_point_event.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(VantorOnPointEvent);

VantorOnPointEvent* VantorOnPointEvent::Get(Node* target) {
  auto* existing = target->GetComponent<VantorOnPointEvent>();
  return existing ? existing : target->AddComponent<VantorOnPointEvent>();
}

void VantorOnPointEvent::Bind(Binder& bind) { bind.Optional("Image", Image); }

Picture& VantorOnPointEvent::GetImage() {
  if (!Image) Image = node->GetComponent<Picture>();
  return *Image;
}

void VantorOnPointEvent::OnPointerEnter(const PointerEvent& event) {
  // Entering with the button already down carries a drag on into this cell.
  if (Input::Instance().Held(event.button)) input = event.button;
}

void VantorOnPointEvent::Update() {
  // Checked before emitting, so a release that brought no pointer-up event also ends the painting.
  if (input && !Input::Instance().Held(*input)) input.reset();
  if (input == PointerButton::Left) OnLeftMouseEvent.Emit(Input::Instance().PointerPosition());
  if (input == PointerButton::Right) OnRightMouseEvent.Emit();
}

}  // namespace pellor
