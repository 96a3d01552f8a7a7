#pragma once

#include <string>
#include <vector>

#include "player/items/total_item_data.h"
#include "player/records/player_behavior_model_data.h"

/// The old leaderboard's tiers, prizes and made-up opponents.
namespace pellor {

struct LeaderBoardTaskData {
  int LeaderBoardLevel = 0;
  /// The size of the ranking, at whose end the player starts.
  int TotalPlayerNum = 0;
  /// The places that a win gains; the maximum is excluded.
  int RankRandomMin = 0, RankRandomMax = 0;
  int TopPercent = 0;

  TABLE_FIELDS(LeaderBoardLevel, TotalPlayerNum, RankRandomMin, RankRandomMax, TopPercent)
};

struct LeaderBoardRewardData {
  int LeaderBoardLevel = 0;
  std::string Rewards, RewardsNum;

  TABLE_FIELDS(LeaderBoardLevel, Rewards, RewardsNum)
};

struct DTLeaderBoardTaskData {
  /// All zeros for a tier without a row.
  LeaderBoardTaskData GetLeaderBoardTaskDataByLevel(LeaderBoardLevel level) const;
  std::vector<ItemData> GetRewardsByLevel(LeaderBoardLevel level) const;

  std::vector<LeaderBoardTaskData> LeaderBoardTaskDatas;
  std::vector<LeaderBoardRewardData> LeaderBoardRewardDatas;

  TABLE_FIELDS(LeaderBoardTaskDatas, LeaderBoardRewardDatas)
};

struct RobotName {
  int ID = 0;
  std::string Name;

  TABLE_FIELDS(ID, Name)
};

struct RandomNamesConfig {
  std::string GetRandomName() const;

  std::vector<RobotName> RandomNames;

  TABLE_FIELDS(RandomNames)
};

}  // namespace pellor
