/*
 * Creates the league's task managers and answers the game flow's questions about its state. The
 * three state tests read the state as it stands, so a caller that needs it current calls
 * `CheckIsOpen` first.
 */
#include "app/features/features.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/person_rank_entrance.h"

namespace pellor::LeagueFeature {

void CreateTaskManagers() {
  GameManager::Task->CreateTaskManager(GameManager::Task->LeaderBoardManager);
  GameManager::Task->CreateTaskManager(GameManager::Task->PersonRankManager);
}

bool CheckIsOpen() { return League().CheckIsOpen(); }

bool IsNotStarted() { return League().TaskState() == PersonRankState::None; }

bool IsPlaying() { return League().TaskState() == PersonRankState::Playing; }

bool IsFinished() { return League().TaskState() == PersonRankState::Finished; }

void FlyMedal() {
  // Without an entrance on the home screen nothing is queued, and the caller is not told.
  if (PersonRankEntrance* entrance = PersonRankEntrance::OnHomeScreen()) entrance->FlyMedal();
}

}  // namespace pellor::LeagueFeature
