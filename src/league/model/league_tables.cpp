/*
 * Answers two questions from the league's tables: which row a tier has, and what a rank in that
 * tier wins. For the prizes, GetRewardsByLevel turns the rank into a band, finds the row of that
 * tier and band, and has ParseRewardLists pair its two strings.
 */
#include "league/model/league_tables.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace pellor {

std::vector<ItemData> ParseRewardLists(std::string_view items, std::string_view counts) {
  const std::vector<std::string_view> kinds = Split(items, ','), amounts = Split(counts, ',');
  std::vector<ItemData> rewards;
  // The item list sets the length: items "1,2" with counts "5" give one reward and one logged
  // error, while surplus counts are passed over silently.
  for (size_t index = 0; index < kinds.size(); ++index) {
    const auto kind = ParseNumber<int>(kinds[index]);
    const auto amount = index < amounts.size() ? ParseNumber<int>(amounts[index]) : std::nullopt;
    if (kind && amount) {
      rewards.push_back({TotalItemData::FromInt(*kind), *amount});
    } else {
      Log::Error("The rewards \"{0}\" do not pair with the counts \"{1}\"", items, counts);
    }
  }
  return rewards;
}

int RewardBand(int rank) {
  constexpr std::array kLastRanks{1, 2, 3, 10, 25};
  // An unranked player has rank 0, which the search below would put in the band of first place.
  if (rank < 1) return kLastRanks.size();
  // Finds the first band whose last rank is not below this one: rank 3 gives 2, rank 4 gives 3,
  // and rank 26 runs off the end and gives 5.
  return static_cast<int>(std::ranges::lower_bound(kLastRanks, rank) - kLastRanks.begin());
}

const PersonRankTaskData* DTPersonRankTaskData::GetPersonRankTaskDataByLevel(PersonRankLevel level) const {
  const auto row =
      std::ranges::find(PersonRankTaskDatas, static_cast<int>(level), &PersonRankTaskData::PersonRankLevel);
  return row == PersonRankTaskDatas.end() ? nullptr : &*row;
}

std::vector<ItemData> DTPersonRankTaskData::GetRewardsByLevel(PersonRankLevel level, int rank) const {
  for (const PersonRankRewardData& row : PersonRankRewardDatas) {
    if (row.PersonRankLevel == static_cast<int>(level) && row.RewardLevel == RewardBand(rank)) {
      return ParseRewardLists(row.Rewards, row.RewardsNum);
    }
  }
  return {};
}

}  // namespace pellor
