#pragma once

#include "framework/tasks/task_component.h"
#include "league/leaderboard/leader_board_rank_model.h"
#include "league/leaderboard/leader_board_tables.h"
#include "player/records/player_behavior_model.h"

namespace pellor {

/// The competition that came before the league: a week's climb past simulated opponents, through six tiers. It hears of
/// every won level, but only its own screens start it, and nothing in the game opens those.
class LeaderBoardTaskManager final : public TaskManagerBase {
 public:
  void OnInit() override;
  void ConfirmTargetCollection(const TaskTargetCollection& collection) override;
  TaskTarget GetTaskTarget() const override { return TaskTarget::MatchTiles; }

  /// Only once.
  void StartTask();
  void EndTask() { SetTaskState(LeaderBoardState::End); }
  bool CheckIsOpen();
  void CheckIsFinished();
  /// Takes the last climb as seen, and promotes a player who has reached the top hundred.
  void ShowAnim();
  /// Pays for a promotion, if there was one, and ends the map's steps.
  void SendReward();
  void SetRank(int rank);
  void InitTest(int lastRank);

  int CurrentRank() const { return record.GetLeaderBoardCurrentRank(); }
  int LastRank() const { return record.GetLeaderBoardLastRank(); }
  int LevelPass() const { return record.GetLeaderBoardLevelPass(); }
  int Score() const { return record.GetLeaderBoardScore(); }
  int LastScore() const { return record.GetLeaderBoardLastScore(); }
  LeaderBoardLevel CurLeaderBoardLevel() const { return record.GetLeaderBoardCurLevel(); }
  /// The same as a number, from 0.
  int Tier() const { return static_cast<int>(CurLeaderBoardLevel()); }
  LeaderBoardState TaskState() const { return record.GetLeaderBoardCurState(); }
  void SetTaskState(LeaderBoardState state) { record.RecordLeaderBoardCurState(state); }
  DateTime EndTime() const { return record.GetLeaderBoardEndTime(); }
  void SetEndTime(DateTime time) { record.RecordLeaderBoardEndTime(time); }
  const LeaderBoardRows& RankDatas() const { return LeaderBoardRankModel::Instance().LocalRankDatas(); }

  LeaderBoardTaskData TaskData;

 private:
  void BeginTier();
  void LevelUp();

  PlayerBehaviorModel& record = PlayerBehaviorModel::Instance();
};

/// There from the map's first preload on.
inline LeaderBoardTaskManager& LeaderBoard() { return *GameManager::Task->LeaderBoardManager; }

}  // namespace pellor
