/*
 * Puts the contents of a package into item slots, in two ways. DisplayAreaBase takes items one by
 * one and gives each the first slot not yet filled; RefreshLayout then decides which slots are
 * seen. PackageDisplayArea takes the whole list and pairs items with slots by position.
 */
#include "player/slots/display_areas.h"

#include <fmt/format.h>
#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(DisplayAreaBase);
PELLOR_COMPONENT(DisplayCoinArea);
PELLOR_COMPONENT(PackageDisplayArea);

void DisplayAreaBase::Bind(Binder& bind) { BIND(itemSlots, timeAreaText); }

void DisplayAreaBase::SetItemNum(const TotalItemData& itemType, int num) {
  // Equal items are not merged: the same type set twice takes two slots.
  const auto empty = std::ranges::find(itemSlots, false, &ItemSlot::IsInit);
  if (empty != itemSlots.end()) (*empty)->OnInit(itemType, num);
}

// The remainder is dropped: 59 gives "59min", and both 60 and 90 give "1h".
void DisplayAreaBase::SetTimeAreaText(int minute) {
  // The same units in every language, as the countdowns have.
  timeAreaText->SetText(minute >= 60 ? fmt::format("{}h", minute / 60) : fmt::format("{}min", minute));
}

void DisplayAreaBase::RefreshLayout(bool isLoose) {
  isLooseMode = isLoose;
  for (const auto& slot : itemSlots) slot->GetNode()->SetActive(slot->ItemNum() != 0);
}

void DisplayAreaBase::OnReset() { std::ranges::for_each(itemSlots, &ItemSlot::OnReset); }

void DisplayAreaBase::OnRelease() { std::ranges::for_each(itemSlots, &ItemSlot::OnRelease); }

void PackageDisplayArea::Bind(Binder& bind) { BIND(itemSlots); }

void PackageDisplayArea::OnInit(std::span<const ItemData> itemDatas) {
  // Two items in four slots touch only the first two; the others stay as they were, for the caller
  // to hide.
  for (size_t index = 0; index < std::min(itemSlots.size(), itemDatas.size()); ++index) {
    itemSlots[index]->OnInit(itemDatas[index].type, itemDatas[index].num);
  }
}

void PackageDisplayArea::OnReset() { std::ranges::for_each(itemSlots, &ItemSlot::OnReset); }

ItemSlot* PackageDisplayArea::GetItemSlot(const TotalItemData& itemType) const {
  // With the same item in two slots, the earlier slot is returned.
  const auto slot = std::ranges::find(itemSlots, itemType, &ItemSlot::ItemType);
  return slot != itemSlots.end() ? slot->Get() : nullptr;
}

void PackageDisplayArea::SetFontPresetMaterial(MaterialPresetName materialPresetName, std::string_view fontName) {
  for (const auto& slot : itemSlots) {
    // Inactive texts are included, so one that is shown later already has the right font.
    for (Text* text : slot->GetNode()->GetComponentsInChildren<Text>(Search::IncludeInactive)) {
      text->SetFont(fontName);
      text->SetPreset(materialPresetName == MaterialPresetName::None ? "" : EnumName(materialPresetName));
    }
  }
}

}  // namespace pellor
