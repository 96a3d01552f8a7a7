/*
 * Puts the player into a league group or the older leaderboard and shows the screens of each.
 * `JoinSampleGroup` writes the group straight into the model, while `ClimbLeaderBoard` goes
 * through the manager's own calls to win medals. Both run before the form is shown or the entrance
 * refreshed, so that the display has the state to read.
 */
#include "drive/samples.h"
#include "drive/samples/board.h"
#include "framework/data/data_table_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/person_rank_entrance.h"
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
  // One row is left out for the player, who takes the last serial number. Scores fall with the
  // place, in whole numbers: 1200 / 5 = 240 for the first, 1200 / 9 = 133 for the fifth and 1200 /
  // 10 = 120 for the sixth. The player's 127 lies between the last two. `at` throws if the table
  // has fewer names than the group needs.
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

/// Starts the old competition, with some medals won already, and wins a level of it.
void ClimbLeaderBoard(int fromRank) {
  constexpr int kEarlierMedals = 300, kLevelMedals = 60;
  LeaderBoard().StartTask();
  for (const int medals : {kEarlierMedals, kLevelMedals}) {
    // The rank is put back before each tally, so the second, of 60 medals, also starts from
    // `fromRank`.
    LeaderBoard().SetRank(fromRank);
    TaskTargetCollection tally;
    tally.AddTargetCollectNum(TaskTarget::MatchTiles, medals);
    LeaderBoard().ConfirmTargetCollection(tally);
  }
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
  // No group is joined here, as that would mark the welcome as shown.
  GameManager::PlayerData->SetNowLevel(30);
  GameManager::UI->ShowUIForm("PersonRankWelcomeMenu");
}

DRIVE_SAMPLE(PersonRankLoseComboMenu) {
  JoinSampleGroup(PersonRankState::Playing);
  GameManager::UI->ShowUIForm("PersonRankLoseComboMenu");
}

/// The warning that leaving the lost level ends the league's streak.
DRIVE_SAMPLE(PersonRankPanel) {
  // The streak of three wins must be in the model before the level is lost.
  JoinSampleGroup(PersonRankState::Playing);
  DeclineContinueOffer(driver);
}

DRIVE_SAMPLE(LeaderBoardMenuManager) {
  ClimbLeaderBoard(180);
  GameManager::UI->ShowUIForm("LeaderBoardMenuManager");
}

DRIVE_SAMPLE(LeaderBoardMainMenu) {
  LeaderBoard().StartTask();
  LeaderBoard().InitTest(80);
  GameManager::UI->ShowUIForm("LeaderBoardMainMenu");
}

DRIVE_SAMPLE(LeaderBoardLevelUpMenu) {
  ClimbLeaderBoard(101);
  // Comes after the medals are confirmed and before the menu opens.
  LeaderBoard().ShowAnim();
  GameManager::UI->ShowUIForm("LeaderBoardLevelUpMenu");
}

DRIVE_SAMPLE(LeaderBoardEntrance) {
  ClimbLeaderBoard(180);
  GameManager::UI->ShowUIForm("LeaderBoardEntrance");
}

DRIVE_SAMPLE(PersonRankEntrance) {
  JoinSampleGroup(PersonRankState::Playing);
  PersonRankEntrance* entrance = PersonRankEntrance::OnHomeScreen();
  if (!entrance) throw std::runtime_error("the league's entrance is on the home screen, which is not open");
  // The entrance is already on the home screen, so it is refreshed instead of being opened.
  entrance->Refresh();
}

}  // namespace pellor
