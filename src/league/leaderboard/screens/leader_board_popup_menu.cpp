/*
 * Serves as both the opening and the closing notice of the competition. OnInit chooses by the
 * state it finds, and at once starts the competition or sets its state to End, before a button is
 * pressed. The choice is kept in isStart, and the later methods follow it: the start leads to the
 * ladder, the end hides the league's entrance, and each ends its own step of the map.
 */
#include "league/leaderboard/screens/leader_board_popup_menu.h"

#include "framework/flow/process_component.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "league/leaderboard/screens/leader_board_main_menu.h"
#include "league/screens/person_rank_entrance.h"

namespace pellor {

PELLOR_COMPONENT(LeaderBoardPopupMenu);

void LeaderBoardPopupMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(titleText, descriptionText, closeButton, greenButton, clockBar, seeYouText);
  bind("greenButton/Label", greenButtonText);
}

void LeaderBoardPopupMenu::OnInit(const UserData& userData) {
  // Read before the state is changed below; a state other than None counts as the end.
  isStart = LeaderBoard().TaskState() == LeaderBoardState::None;
  greenButtonText->SetTerm(isStart ? "Common.Play" : "Common.OK");
  titleText->SetTerm(isStart ? "LeagueRush.Title" : "LeagueRush.League Finished");
  descriptionText->SetTerm(isStart ? "LeagueRush.Describe" : "LeagueRush.Stay tuned for the next exciting event!");
  clockBar->GetNode()->SetActive(isStart);
  seeYouText->SetActive(!isStart);
  if (isStart) {
    LeaderBoard().StartTask();
    // StartTask has just set this time, a week from now.
    clockBar->StartCountdown(LeaderBoard().EndTime());
  } else {
    LeaderBoard().SetTaskState(LeaderBoardState::End);
  }
  for (const Ref<DelayButton>& button : {closeButton, greenButton})
    button->OnInit(opening, [this] { OnGreenButtonClick(); });
  PopupMenuForm::OnInit(userData);
}

void LeaderBoardPopupMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (isStart) clockBar->OnUpdate(elapseSeconds, realElapseSeconds);
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void LeaderBoardPopupMenu::OnGreenButtonClick() {
  isStart ? GameManager::UI->ShowUIForm<LeaderBoardMainMenu>() : GameManager::UI->HideUIForm<PersonRankEntrance>();
  OnClose();
}

void LeaderBoardPopupMenu::OnClose() {
  GameManager::Process->EndProcess(isStart ? ProcessType::PersonRankStart : ProcessType::LeaderBoardEnd);
  Hide();
}

}  // namespace pellor
