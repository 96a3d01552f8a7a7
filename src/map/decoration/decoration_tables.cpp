/*
 * Answers lookups in the chapter and item tables by scanning their rows from the front. Single
 * rows and item lists come back as pointers into the tables' own vectors, so they hold only while
 * those vectors stay unchanged. A chest is built as a fresh list of the caller's own.
 */
#include "map/decoration/decoration_tables.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/data/data_table_component.h"

namespace pellor {

const DTDecorateArea& DTDecorateArea::Get() { return *GameManager::DataTable->GetDataTable<DTDecorateArea>(); }

const DecorateArea* DTDecorateArea::GetDecorateArea(const std::function<bool(const DecorateArea&)>& condition) const {
  const auto found = std::ranges::find_if(decorateArea, condition);
  return found != decorateArea.end() ? &*found : nullptr;
}

std::vector<ItemData> DTDecorateArea::GetChest(int areaId) const {
  const DecorateArea* area = GetDecorateArea([areaId](const DecorateArea& row) { return row.ID == areaId; });
  if (!area) {
    Log::Error("Chapter {0} has no chest", areaId);
    return {};
  }
  std::vector<ItemData> chest;
  // Prizes keep the row's order and are not merged, so an item listed twice gives two entries.
  for (const auto& [itemId, number] : area->Reward) chest.push_back({TotalItemData::FromInt(itemId), number});
  return chest;
}

const DTDecorateItem& DTDecorateItem::Get() { return *GameManager::DataTable->GetDataTable<DTDecorateItem>(); }

std::vector<const DecorateItem*> DTDecorateItem::GetDecorateItems(int areaId) const {
  std::vector<const DecorateItem*> items;
  // Table order is kept, because a row's place among its chapter's items stands for its slot.
  for (const DecorateItem& item : decorateItem) {
    if (item.Belong == areaId) items.push_back(&item);
  }
  return items;
}

const DecorateItem* DTDecorateItem::GetDecorateItem(int inputID) const {
  const auto found = std::ranges::find(decorateItem, inputID, &DecorateItem::ID);
  return found != decorateItem.end() ? &*found : nullptr;
}

}  // namespace pellor
