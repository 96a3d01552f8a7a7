#pragma once

#include <string>
#include <vector>

#include "player/items/total_item_data.h"

namespace pellor {

/// The part of a table row that names its prize, as two lists separated by commas and paired by position.
struct RewardRow {
  /// Of equal length: a pair with an unknown item or without a count is logged and left out.
  const std::vector<TotalItemData>& RewardTypeList() const { return Parsed().types; }
  const std::vector<int>& RewardNumList() const { return Parsed().nums; }

  std::string Reward, RewardNum;

 private:
  struct Lists {
    std::vector<TotalItemData> types;
    std::vector<int> nums;
  };

  const Lists& Parsed() const;

  mutable std::optional<Lists> lists;
};

}  // namespace pellor
