#include "drive/samples.h"
#include "framework/data/data_table_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "league/person_rank_activity_manager.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

/// Puts the player sixth in a full group.
void JoinSampleGroup(PersonRankState state) {
  GameManager::PlayerData->SetNowLevel(30);
  GameManager::PlayerData->SetRecordSetPlayerName();
  PersonRankModel& model = PersonRankModel::Instance();
  const std::vector<RobotName>& names = GameManager::DataTable->GetDataTable<RandomNamesConfig>()->RandomNames;
  RankRows rows;
  for (int place = 1; place < kGroupSize; ++place) {
    rows.push_back({names.at(place).Name, 1200 / (place + 4), GetRankSerialNumber(model.RankTerm, place),
                    place % kLeagueAvatarCount});
  }
  model.Data.RankDatas = rows;
  model.Data.SerialNum = GetRankSerialNumber(model.RankTerm, kGroupSize);
  model.Data.Score = 127;
  model.Data.ContinuousWinTime = 3;
  model.Data.HasShownWelcome = true;
  model.Data.TaskState = state;
}

}  // namespace

DRIVE_SAMPLE(PersonRankMenu) {
  JoinSampleGroup(PersonRankState::Playing);
  GameManager::UI->ShowUIForm("PersonRankMenu");
}

DRIVE_SAMPLE(PersonRankFinishedMenu) {
  JoinSampleGroup(PersonRankState::Finished);
  GameManager::UI->ShowUIForm("PersonRankFinishedMenu");
}

DRIVE_SAMPLE(PersonRankWelcomeMenu) {
  GameManager::PlayerData->SetNowLevel(30);
  GameManager::UI->ShowUIForm("PersonRankWelcomeMenu");
}

DRIVE_SAMPLE(PersonRankLoseComboMenu) {
  JoinSampleGroup(PersonRankState::Playing);
  GameManager::UI->ShowUIForm("PersonRankLoseComboMenu");
}

}  // namespace pellor
