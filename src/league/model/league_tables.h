#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/model/person_rank_data.h"
#include "player/items/total_item_data.h"

/// Who is promoted, and what each rank wins.
namespace pellor {

/// Pairs two comma-separated lists, of item numbers and of counts. What cannot be read is logged and left out.
std::vector<ItemData> ParseRewardLists(std::string_view items, std::string_view counts);

/// 0 to 2 for the podium, 3 down to tenth place, 4 down to 25th, and otherwise 5.
int RewardBand(int rank);

struct PersonRankTaskData {
  int PersonRankLevel = 0;
  /// The last rank that is promoted.
  int UpRange = 0;

  TABLE_FIELDS(PersonRankLevel, UpRange)
};

struct PersonRankRewardData {
  int PersonRankLevel = 0;
  /// The band.
  int RewardLevel = 0;
  std::string Rewards, RewardsNum;

  TABLE_FIELDS(PersonRankLevel, RewardLevel, Rewards, RewardsNum)
};

struct DTPersonRankTaskData {
  /// Null for a tier without a row.
  const PersonRankTaskData* GetPersonRankTaskDataByLevel(PersonRankLevel level) const;
  std::vector<ItemData> GetRewardsByLevel(PersonRankLevel level, int rank) const;

  std::vector<PersonRankTaskData> PersonRankTaskDatas;
  std::vector<PersonRankRewardData> PersonRankRewardDatas;

  TABLE_FIELDS(PersonRankTaskDatas, PersonRankRewardDatas)
};

}  // namespace pellor
