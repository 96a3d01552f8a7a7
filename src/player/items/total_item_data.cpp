/*
 * Turns the item numbers of authored data into items, and items into text for logs and the like.
 */
#include "player/items/total_item_data.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/data/data_table_component.h"
#include "player/items/dt_total_item_type.h"

namespace pellor {

TotalItemData TotalItemData::FromInt(int inputInt) {
  // The fixed kinds, 0 to 7 and 16, need no table: 3 gives {3, 0, 3}. Other numbers are looked up
  // by id.
  if ((inputInt >= None.ID && inputInt <= Star.ID) || inputInt == RemoveAds.ID) return {inputInt, 0, inputInt};
  Log::Warning("Notice TotalItemData FromInt {0}", inputInt);
  if (const TotalItemData* row = GameManager::DataTable->GetDataTable<DTTotalItemType>()->GetData(inputInt))
    return *row;
  Log::Error("DTTotalItemType has no item {0}.", inputInt);
  return None;
}

std::string TotalItemData::ToString() const { return fmt::format("{0}_{1}_{2}", ID, RefID, TotalItemTypeInt); }

}  // namespace pellor
