/*
 * Looks up a tier's settings and prizes by a linear search on its number, and picks opponents'
 * names from a loaded list; an absent row or an empty list gives an empty result rather than an
 * error.
 */
#include "league/leaderboard/leader_board_tables.h"

#include <algorithm>

#include "engine/core/random.h"
#include "league/model/league_tables.h"

namespace pellor {

LeaderBoardTaskData DTLeaderBoardTaskData::GetLeaderBoardTaskDataByLevel(LeaderBoardLevel level) const {
  const auto row =
      std::ranges::find(LeaderBoardTaskDatas, static_cast<int>(level), &LeaderBoardTaskData::LeaderBoardLevel);
  return row == LeaderBoardTaskDatas.end() ? LeaderBoardTaskData() : *row;
}

std::vector<ItemData> DTLeaderBoardTaskData::GetRewardsByLevel(LeaderBoardLevel level) const {
  const auto row =
      std::ranges::find(LeaderBoardRewardDatas, static_cast<int>(level), &LeaderBoardRewardData::LeaderBoardLevel);
  // A tier without a reward row pays nothing: SendReward then adds no prizes but still starts the
  // new tier.
  if (row == LeaderBoardRewardDatas.end()) return {};
  return ParseRewardLists(row->Rewards, row->RewardsNum);
}

std::string RandomNamesConfig::GetRandomName() const {
  return RandomNames.empty() ? std::string() : Random::Shared().Pick(RandomNames).Name;
}

}  // namespace pellor
