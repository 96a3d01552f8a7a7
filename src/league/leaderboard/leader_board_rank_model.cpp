/*
 * Builds a leaderboard of made-up opponents around the player's own rank and score and keeps it in
 * the preferences. LocalRankDatas hands out the stored rows until NeedToRefresh asks for new ones;
 * then names, portraits and scores are drawn again and saved.
 */
#include "league/leaderboard/leader_board_rank_model.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "framework/data/data_table_component.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "league/model/person_rank_data.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

constexpr std::string_view kPreferenceKey = "LeaderBoardRankData";

}  // namespace

void CastOpponents(LeaderBoardRows& rows) {
  const RandomNamesConfig& names = *GameManager::DataTable->GetDataTable<RandomNamesConfig>();
  const std::string ownName = GameManager::PlayerData->PlayerName();
  for (int rank = 0; LeaderBoardRankData & row : rows) {
    row.rank = ++rank;
    if (rank == LeaderBoard().CurrentRank() || rank == LeaderBoard().LastRank()) {
      row.isSelf = true;
      row.name = ownName.empty() ? "You" : ownName;
      row.headPortrait = GameManager::PlayerData->HeadPortrait();
    } else {
      row.name = names.GetRandomName();
      row.headPortrait = Random::Shared().Range(0, kLeagueAvatarCount);
    }
  }
}

void UpdateRankDataScore(LeaderBoardRows& rows) {
  const int count = static_cast<int>(rows.size());
  if (count == 0) return;
  const LeaderBoardTaskManager& board = LeaderBoard();
  // Ranks become row indices, so they are held within the table. The early return above matters
  // here, because clamp needs its lower bound to be no more than count.
  const int rank = std::clamp(board.CurrentRank(), 1, count), lastRank = std::clamp(board.LastRank(), 1, count);
  const auto score = static_cast<float>(board.Score()), lastScore = static_cast<float>(board.LastScore());
  // The step is taken by its size: a climb has the rank fall as the score rises, and a signed step would have the
  // rows below the player score more than those above. The player's own row shows the player's score.
  const float step = rank == lastRank ? 0 : std::abs((score - lastScore) / static_cast<float>(rank - lastRank));
  const auto gap = [&](float least, float most) { return step * Random::Shared().Range(least, most); };

  // Scores are worked outwards from the player's row, each from its neighbour. With rank 3 after 8
  // and score 600 after 100, the step is 500 / 5 = 100: rank 2 gets 700 to 800, ranks 4 to 8 drop
  // by up to 200 each but not below 100, and later ranks drop by up to 100 each, but not below 0.
  rows[rank - 1].score = score;
  for (int place = rank - 2; place >= 0; --place) rows[place].score = rows[place + 1].score + gap(1, 2);
  for (int place = rank; place < count; ++place) {
    const float above = rows[place - 1].score;
    const bool overtaken = place < lastRank;
    rows[place].score = overtaken ? std::max(above - gap(0, 2), lastScore) : std::max(above - gap(0, 1), 0.0f);
  }
}

LeaderBoardRankModel::LeaderBoardRankModel() {
  RecordFormat::Faults faults;
  rankDatas = RecordFormat::Deserialize<LeaderBoardRows>(Preferences::Instance().GetString(kPreferenceKey), faults);
  // Rows read with faults are dropped whole, and the next request builds new ones.
  if (!faults.empty()) rankDatas.clear();
}

const LeaderBoardRows& LeaderBoardRankModel::LocalRankDatas() {
  // The exchange comes first so that the flag is cleared even when the table is empty.
  if (!std::exchange(NeedToRefresh, false) && !rankDatas.empty()) return rankDatas;
  if (rankDatas.empty()) rankDatas.resize(LeaderBoard().TaskData.TotalPlayerNum);
  CastOpponents(rankDatas);
  UpdateRankDataScore(rankDatas);
  Preferences::Instance().SetString(kPreferenceKey, RecordFormat::Serialize(rankDatas));
  return rankDatas;
}

}  // namespace pellor
