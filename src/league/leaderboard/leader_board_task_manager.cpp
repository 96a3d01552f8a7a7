/*
 * Keeps the state of the competition in the player's record and moves it on. A win raises the
 * score and improves the rank; ShowAnim then judges that rank, and either raises the tier or, at
 * first place in the top tier, finishes the competition. SendReward pays for a raised tier and
 * starts the next climb from the last place. TaskData is a copy of one tier's row, so it has to be
 * loaded again when the tier changes.
 */
#include "league/leaderboard/leader_board_task_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/constant.h"
#include "framework/data/data_table_component.h"
#include "framework/flow/process_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

using State = LeaderBoardState;

constexpr int kTermDays = 7;
constexpr int kLastPromotedRank = 100;
// Within kLastPromotedRank, so it meets the rank condition for promotion in ShowAnim.
constexpr int kTestRank = 50;

const DTLeaderBoardTaskData& Table() { return *GameManager::DataTable->GetDataTable<DTLeaderBoardTaskData>(); }

void EndMapSteps() {
  GameManager::Process->EndProcess(ProcessType::LeaderBoardShowAnim);
  GameManager::Process->EndProcess(ProcessType::PersonRankFinish);
}

}  // namespace

void LeaderBoardTaskManager::OnInit() { TaskData = Table().GetLeaderBoardTaskDataByLevel(CurLeaderBoardLevel()); }

void LeaderBoardTaskManager::ConfirmTargetCollection(const TaskTargetCollection& collection) {
  const int matches = collection.GetTargetCollectNum(GetTaskTarget());
  // CheckIsOpen runs before the state is read because it may turn an expired Playing into
  // Finished, and such a win must not count.
  if (!CheckIsOpen() || TaskState() != State::Playing || matches <= 0) return;
  record.RecordLeaderBoardLastScore(Score());
  record.RecordLeaderBoardScore(Score() + matches);
  record.RecordLeaderBoardLevelPass(LevelPass() + 1);
  const int gain = Random::Shared().Range(TaskData.RankRandomMin, TaskData.RankRandomMax);
  record.RecordLeaderBoardLastRank(CurrentRank());
  // Rank 120 with a gain of 30 becomes 90, while rank 20 stops at 1.
  record.RecordLeaderBoardCurrentRank(std::max(1, CurrentRank() - gain));
  LeaderBoardRankModel::Instance().NeedToRefresh = true;
}

void LeaderBoardTaskManager::StartTask() {
  if (TaskState() != State::None) return;
  SetEndTime(DateTime::Now().AddDays(kTermDays));
  record.RecordLeaderBoardCurLevel(LeaderBoardLevel::Novice);
  BeginTier();
}

void LeaderBoardTaskManager::BeginTier() {
  record.RecordLeaderBoardLevelPass(0);
  SetRank(TaskData.TotalPlayerNum);
  SetTaskState(State::Playing);
}

bool LeaderBoardTaskManager::CheckIsOpen() {
  CheckIsFinished();
  // A finished competition still counts as open, until its state is set to End.
  return TaskState() != State::End &&
         GameManager::PlayerData->NowLevel() >= Constant::GameConfig::UnlockLeaderBoardLevel;
}

void LeaderBoardTaskManager::CheckIsFinished() {
  const bool running = TaskState() == State::Playing || TaskState() == State::LevelUp;
  if (running && EndTime() <= DateTime::Now()) SetTaskState(State::Finished);
}

void LeaderBoardTaskManager::ShowAnim() {
  const bool topTier = CurLeaderBoardLevel() >= LeaderBoardLevel::GrandMaster;
  if (!topTier && CurrentRank() <= kLastPromotedRank) {
    SetTaskState(State::LevelUp);
    // TaskData keeps the old tier's row until SendReward calls LevelUp.
    record.RecordLeaderBoardCurLevel(static_cast<LeaderBoardLevel>(Tier() + 1));
  } else if (topTier && CurrentRank() <= 1) {
    SetTaskState(State::Finished);
  }
  record.RecordLeaderBoardLastRank(CurrentRank());
}

void LeaderBoardTaskManager::SendReward() {
  if (TaskState() != State::LevelUp) return EndMapSteps();
  RewardManager& rewards = RewardManager::Instance();
  // ShowAnim has already raised the tier, so these are the prizes of the tier reached, not of the
  // one left.
  for (const ItemData& prize : Table().GetRewardsByLevel(CurLeaderBoardLevel())) {
    rewards.AddNeedGetReward(prize.type, prize.num);
  }
  // Saved with the prizes, or a restart during their show would pay them again.
  LevelUp();
  rewards.ShowNeedGetRewards(this, RewardPanelType::DefaultRewardPanel, false, EndMapSteps);
}

void LeaderBoardTaskManager::LevelUp() {
  // The new row comes first, since BeginTier takes the starting rank from it.
  OnInit();
  BeginTier();
}

void LeaderBoardTaskManager::SetRank(int rank) {
  record.RecordLeaderBoardLastRank(rank);
  record.RecordLeaderBoardCurrentRank(rank);
}

void LeaderBoardTaskManager::InitTest(int lastRank) {
  record.RecordLeaderBoardCurLevel(LeaderBoardLevel::Initiate);
  OnInit();
  record.RecordLeaderBoardCurrentRank(kTestRank);
  record.RecordLeaderBoardLastRank(lastRank);
}

}  // namespace pellor
