#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "player/data/record_format.h"

namespace pellor {

struct LeaderBoardRankData {
  int rank = 0;
  std::string name;
  int headPortrait = 0;
  float score = 0;
  bool isSelf = false;

  SAVED_MEMBERS(rank, name, headPortrait, score, isSelf)
};

using LeaderBoardRows = std::vector<LeaderBoardRankData>;

/// Numbers the rows and gives each a made-up name and avatar, but for those at the player's last and present rank.
void CastOpponents(LeaderBoardRows& rows);
/// Spreads scores around the player's, as densely as the last win's climb suggests.
void UpdateRankDataScore(LeaderBoardRows& rows);

/// The old leaderboard's simulated ranking, invented afresh around the player after every win.
class LeaderBoardRankModel {
 public:
  static LeaderBoardRankModel& Instance() { return Singleton<LeaderBoardRankModel>(); }

  LeaderBoardRankModel();

  const LeaderBoardRows& LocalRankDatas();

  bool NeedToRefresh = true;

 private:
  LeaderBoardRows rankDatas;
};

}  // namespace pellor
