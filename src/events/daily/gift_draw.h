#pragma once

#include "player/items/total_item_data.h"

namespace pellor {

/// The daily gift for a roll from 0 to 1.
ItemData GetItemRewardData(float roll);

}  // namespace pellor
