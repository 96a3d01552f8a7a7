/*
 * Flips a button's state on a click and switches off the other toggles of its group. The group or
 * `mayChange` can refuse a click, whereas SetOn and SetOnSilently go straight to Set, which
 * settles the group, updates the nodes and then notifies.
 */
#include "engine/ui/toggle.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(ToggleGroup);
PELLOR_COMPONENT(Toggle);

void ToggleGroup::Bind(Binder& bind) { BIND(allowSwitchOff); }

void Toggle::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND(isOn);
  bind.Optional("whenOn", whenOn);
  bind.Optional("whenOff", whenOff);
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event)) return;
  const ToggleGroup* group = node->GetComponentInParent<ToggleGroup>();
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (!mustStayOn && (!mayChange || mayChange(!isOn))) SetOn(!isOn);
  onClick.Emit();
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(isOn, on) == on) return;
  if (const ToggleGroup* group = node->GetComponentInParent<ToggleGroup>(); group && on) {
    for (Toggle* other : group->GetNode()->GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
      // Comparing the nearest group spares the toggles of a nested one. With false, the inner call
      // skips this branch, so it goes no deeper, and the others report off before this one reports
      // on.
      if (other != this && other->node->GetComponentInParent<ToggleGroup>() == group) other->Set(false, notify);
    }
  }
  ShowState();
  if (notify) onValueChanged.Emit(on);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace pellor
