/*
 * Shows the rank on a button that opens the ladder. OnInit takes the rank of the last climb seen,
 * so a fresh win leaves the number unchanged until UpdateRank puts in the present one.
 */
#include "league/leaderboard/screens/leader_board_entrance.h"

#include "league/leaderboard/leader_board_task_manager.h"
#include "league/leaderboard/screens/leader_board_main_menu.h"

namespace pellor {

PELLOR_COMPONENT(LeaderBoardEntrance);

void LeaderBoardEntrance::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(icon, rankText, entranceBtn);
}

void LeaderBoardEntrance::OnInit(const UserData& userData) {
  icon->Play("6", true);
  const int rank = LeaderBoard().LastRank();
  // Rank 0 means no rank yet; UpdateRank makes the node visible again.
  if (rank == 0) node->SetActive(false);
  rankText->SetText(std::to_string(rank == 0 ? LeaderBoard().TaskData.TotalPlayerNum : rank));
  entranceBtn->OnInit(opening, [] { GameManager::UI->ShowUIForm<LeaderBoardMainMenu>(); });
  UIForm::OnInit(userData);
}

void LeaderBoardEntrance::UpdateRank() {
  node->SetActive(true);
  rankText->SetText(std::to_string(LeaderBoard().CurrentRank()));
}

}  // namespace pellor
