/*
 * Builds the simulated ranking as a scrolling list and lets the player's own panel climb through
 * it from the last rank to the present one. OnInit copies both ranks and fills the list before it
 * lets ShowAnim judge the climb; ShowScrollUpAnim then waits for the rows and runs the movement.
 * Until that ends, isAnimFinished holds back the buttons. What follows depends on the state: a
 * promotion leads to the level-up menu, a finished competition to a further step, and otherwise
 * the form just hides.
 */
#include "league/leaderboard/screens/leader_board_menu_manager.h"

#include "engine/core/random.h"
#include "framework/data/data_table_component.h"
#include "framework/flow/process_component.h"
#include "league/leaderboard/screens/leader_board_level_up_menu.h"
#include "league/leaderboard/screens/leader_board_look.h"
#include "league/leaderboard/screens/leader_board_popup_menu.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/leader_board_rank_scroll_column.h"

namespace pellor {

PELLOR_COMPONENT(LeaderBoardMenuManager);

namespace {

// A climb of 500 ranks gives a top speed of 0.01, and one of 100 ranks gives 0.002.
constexpr float kSpeedPerRank = 0.01f / 500;
constexpr int kEndStepPriority = 5;

// The list is made of the league's columns, so the rows take the league's type; the score loses
// its fraction on the way.
PersonRankData AsLeagueRow(const LeaderBoardRankData& row) {
  return {row.name, static_cast<int>(row.score), row.isSelf ? League().SerialNum() : "opponent", row.headPortrait,
          row.rank};
}

void BecomeRival(LeaderBoardRankData& row) {
  row.isSelf = false;
  row.name = GameManager::DataTable->GetDataTable<RandomNamesConfig>()->GetRandomName();
  row.headPortrait = Random::Shared().Range(0, kLeagueAvatarCount);
}

}  // namespace

void LeaderBoardMenuManager::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(scrollArea, closeButton, playButton, myRankPanel, clock, rankIcon);
}

void LeaderBoardMenuManager::OnInit(const UserData& userData) {
  isAnimFinished = false;
  lastRank = LeaderBoard().LastRank();
  currentRank = LeaderBoard().CurrentRank();
  rankIcon->SetSprite(PresentTierEmblem());
  SetPanels();
  myRankPanel->GetNode()->SetActive(false);
  for (const Ref<DelayButton>& button : {closeButton, playButton})
    button->OnInit(opening, [this] { OnPlayButtonClick(); });
  RunLeaderBoardClock(opening, *clock);
  // Comes after the reads above: it overwrites the last rank with the present one and may raise
  // the tier, so the emblem stays that of the tier climbed in.
  LeaderBoard().ShowAnim();
  UIForm::OnInit(userData);
}

void LeaderBoardMenuManager::SetPanels() {
  LeaderBoardRows rows(LeaderBoard().TaskData.TotalPlayerNum);
  CastOpponents(rows);
  UpdateRankDataScore(rows);
  for (LeaderBoardRankData& row : rows) {
    // The list shows the standings after the climb, in which the player's old place has gone to a rival; the
    // lifted panel starts there with the medals of before, and sets down on the row with the medals of now.
    if (row.rank == lastRank && lastRank != currentRank) BecomeRival(row);
    PersonRankData data = AsLeagueRow(row);
    if (row.rank == currentRank) {
      PersonRankData before = data;
      before.Score = LeaderBoard().LastScore();
      myRankPanel->InitPanel(before, lastRank);
    }
    scrollArea->AddColumnLast(std::make_unique<LeaderBoardRankScrollColumn>(scrollArea.Get(), data, row.rank - 1));
  }
  // Ranks count from 1 and columns from 0, so a last rank of 120 opens the list at index 119.
  scrollArea->currentIndex = lastRank - 1;
  scrollArea->OnInit();
  scrollArea->scrollRect->draggable = false;
}

void LeaderBoardMenuManager::OnShowInit() {
  Launch(opening, ShowScrollUpAnim());
  UIForm::OnShowInit();
}

Routine LeaderBoardMenuManager::ShowScrollUpAnim() {
  // The own panel is placed over the row at the old rank, which has no position to copy until it
  // has been spawned.
  co_await Until([this] { return scrollArea->CheckSpawnComplete(); });
  if (const ScrollColumn* old = scrollArea->At(lastRank - 1); old && old->Instance()) {
    myRankPanel->GetNode()->SetCanvasPosition(old->Instance()->CanvasPosition());
    myRankPanel->GetNode()->SetActive(true);
  }
  const RankClimb climb{.list = scrollArea,
                        .ownPanel = myRankPanel,
                        .fromRank = lastRank,
                        .toRank = currentRank,
                        .scores = std::pair(LeaderBoard().LastScore(), LeaderBoard().Score()),
                        .targetIndex = currentRank - 1,
                        .startSpeed = 0.0001f,
                        .maxSpeed = static_cast<float>(lastRank - currentRank) * kSpeedPerRank,
                        .endSpeed = 0.00003f,
                        .landingDepth = 0.1f};
  co_await RankClimb::Play(climb);
  isAnimFinished = scrollArea->scrollRect->draggable = true;
  if (LeaderBoard().TaskState() == LeaderBoardState::LevelUp) OnPlayButtonClick();
}

void LeaderBoardMenuManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  scrollArea->OnUpdate(elapseSeconds, realElapseSeconds);
  clock->OnUpdate(elapseSeconds, realElapseSeconds);
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void LeaderBoardMenuManager::OnPlayButtonClick() {
  if (!isAnimFinished) return;
  const LeaderBoardState state = LeaderBoard().TaskState();
  // The form stays open here; the level-up menu hides it on closing, and the show step ends only
  // later, through SendReward.
  if (state == LeaderBoardState::LevelUp) return GameManager::UI->ShowUIForm<LeaderBoardLevelUpMenu>();

  ProcessComponent& steps = *GameManager::Process;
  if (state == LeaderBoardState::Finished) {
    // Registered before the present step ends, so that the closing notice is already there when
    // ExecuteProcess runs.
    steps.Register(GameManager::Process, ProcessType::LeaderBoardEnd, kEndStepPriority,
                   [] { GameManager::UI->ShowUIForm<LeaderBoardPopupMenu>(); });
  }
  Hide();
  steps.EndProcess(ProcessType::LeaderBoardShowAnim);
  if (state == LeaderBoardState::Finished) steps.ExecuteProcess();
}

void LeaderBoardMenuManager::OnRelease() {
  scrollArea->OnReset();
  myRankPanel->OnReset();
  UIForm::OnRelease();
}

}  // namespace pellor
