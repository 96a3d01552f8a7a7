#pragma once

#include <algorithm>
#include <vector>

#include "player/items/total_item_data.h"

namespace pellor {

/// The items beyond the fixed kinds: the backgrounds and tile skins that can be given as rewards.
struct DTTotalItemType {
  /// Null for an unknown id.
  const pellor::TotalItemData* GetData(int id) const {
    const auto row = std::ranges::find(TotalItemData, id, &pellor::TotalItemData::ID);
    return row != TotalItemData.end() ? &*row : nullptr;
  }

  std::vector<pellor::TotalItemData> TotalItemData;

  TABLE_FIELDS(TotalItemData)
};

}  // namespace pellor
