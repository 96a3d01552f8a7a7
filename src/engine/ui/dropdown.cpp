/*
 * Fills a list with one clone of `item` per option and keeps the chosen index within them. Rows
 * and code both choose through `SetValue`, which tells listeners of a real change, while
 * `SetValueSilently` does the clamping and the caption.
 */
#include "engine/ui/dropdown.h"

#include "engine/layout/binder.h"
#include "engine/text/text.h"

namespace pellor {

PELLOR_COMPONENT(Dropdown);

void Dropdown::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND(caption, list, item);
  if (!item->GetComponent<Button>() || !item->GetComponentInChildren<Text>())
    bind.Fail("item must be a button with a text");
  // The template stays hidden; `SetOptions` activates each clone instead.
  item->SetActive(false);
  list->SetActive(false);
  list->sortingOrder = std::max(list->sortingOrder, 1);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  for (Node* row : item->Parent()->Children()) {
    if (row != item && row->GetComponent<Button>()) row->Destroy();
  }
  for (int index = 0; index < std::ssize(options); ++index) {
    Node* row = item->Clone(item->Parent());
    row->name = options[index];
    row->SetActive(true);
    row->GetComponentInChildren<Text>()->SetText(options[index]);
    row->GetComponent<Button>()->onClick.Set(this, [this, index] {
      // Closed first, so that listeners to the change find the list already shut.
      list->SetActive(false);
      SetValue(index);
    });
  }
  // Fits the old choice to the new options: index 4 becomes 2 when three remain.
  SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueSilently(index);
  if (value != before) onValueChanged.Emit(value);
}

void Dropdown::SetValueSilently(int index) {
  // The outer `max` settles an empty list, where the last index is -1 and the value becomes 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) list->SetActive(!list->ActiveSelf());
}

}  // namespace pellor
