/*
 * Turns the debugger's cheats into calls on the running game. The board and event cheats look up
 * their target at each press and do nothing when it is absent, while the decoration cheat rewrites
 * the saved progress outright.
 */
#include "app/features/debug_cheats.h"

#include "board/play/pellor_panel.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "events/clover/collect_clover_task_manager.h"
#include "framework/tasks/task_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "map/decoration/decoration_model.h"

namespace pellor {
namespace {

constexpr int kDecorated = 1;

// Takes a pointer to the check, so that winning and losing share one test that the board exists
// and is active.
void ForceOnBoard(void (PellorPanel::*check)(bool isForce)) {
  PellorPanel* board = GameManager::UI->GetUIForm<PellorPanel>();
  if (board && board->GetNode()->ActiveInHierarchy()) (board->*check)(true);
}

// Rebuilds progress as if the areas before `areaID` were finished. With 3, the items of areas 1
// and 2 are marked decorated and their rewards taken, while area 3 starts undecorated with its
// reward still to collect. The dictionary is emptied first, so decorations in later areas are
// dropped too. With 1, the loop does not run.
void StartDecorationArea(int areaID) {
  DecorationModel& model = DecorationModel::Instance();
  model.Data.decorateIDTypeDic = {};
  model.SetDecorationAreaID(areaID);
  model.SetDecorationOperatingAreaID(areaID);
  model.SetTargetAreaGetReward(areaID, false);
  for (int earlier = 1; earlier < areaID; ++earlier) {
    for (const DecorateItem* item : DTDecorateItem::Get().GetDecorateItems(earlier)) {
      model.Data.decorateIDTypeDic[item->ID] = kDecorated;
    }
    model.SetTargetAreaGetReward(earlier, true);
  }
  model.SaveToLocal();
}

void SetLeaderBoardRank(int rank) {
  if (const auto& leaderBoard = GameManager::Task->LeaderBoardManager) leaderBoard->SetRank(rank);
}

void AddClover(int count) {
  if (const auto& clover = GameManager::Task->CollectCloverTaskManager) {
    clover->SetTotalCollectNum(clover->TotalCollectNum() + count);
  }
}

// Raises the streak alone, whereas a loss goes through the manager's own `OnGameLose`.
void WinClimb() {
  if (const auto& climb = GameManager::Task->ClimbBeanstalkTaskManager) {
    climb->SetCurrentWinStreak(climb->CurrentWinStreak() + 1);
  }
}

void LoseClimb() {
  if (const auto& climb = GameManager::Task->ClimbBeanstalkTaskManager) climb->OnGameLose();
}

}  // namespace

FeatureCheats MakeFeatureCheats() {
  return {
      .winLevel = [] { ForceOnBoard(&PellorPanel::CheckWin); },
      .loseLevel = [] { ForceOnBoard(&PellorPanel::CheckLose); },
      .startDecorationArea = StartDecorationArea,
      .setLeaderBoardRank = SetLeaderBoardRank,
      .addClover = AddClover,
      .winClimb = WinClimb,
      .loseClimb = LoseClimb,
  };
}

}  // namespace pellor
