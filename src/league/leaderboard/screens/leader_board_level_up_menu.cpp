/*
 * Shows the effect and emblem of the tier just reached, then waits for a touch to end. OnClose
 * also hides the ranking form, which stays open on a promotion, and opens the ladder, which plays
 * the climb and pays for it.
 */
#include "league/leaderboard/screens/leader_board_level_up_menu.h"

#include "league/leaderboard/screens/leader_board_look.h"
#include "league/leaderboard/screens/leader_board_main_menu.h"
#include "league/leaderboard/screens/leader_board_menu_manager.h"

namespace pellor {

PELLOR_COMPONENT(LeaderBoardLevelUpMenu);

namespace {

constexpr float kDeafSeconds = 0.2f;

}  // namespace

void LeaderBoardLevelUpMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(effectObjs, levelImage);
}

void LeaderBoardLevelUpMenu::OnInit(const UserData& userData) {
  delayTime = 0;
  for (int tier = 0; const Ref<Node>& effect : effectObjs) effect->SetActive(tier++ == LeaderBoard().Tier());
  levelImage->SetSprite(PresentTierEmblem());
  PopupMenuForm::OnInit(userData);
}

void LeaderBoardLevelUpMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // For the first 0.2 real seconds touches are ignored, so lifting a finger that was already down
  // at the opening does not close the menu.
  if (delayTime < kDeafSeconds) {
    delayTime += realElapseSeconds;
  } else if (Input::Instance().TouchEnded()) {
    OnClose();
  }
}

void LeaderBoardLevelUpMenu::OnClose() {
  GameManager::UI->HideUIForm<LeaderBoardMenuManager>();
  Hide();
  GameManager::UI->ShowUIForm<LeaderBoardMainMenu>();
}

}  // namespace pellor
