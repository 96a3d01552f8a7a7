/*
 * Gives the rest of the game one place to ask about the league and to change it. Nearly everything
 * is forwarded to the single PersonRankModel: getters read its record, and setters hand it the
 * field to change. A won level comes in through ConfirmTargetCollection, which decides whether it
 * counts before the model scores it. OnInit has to run first, as it sets up the model and fetches
 * the reward table.
 */
#pragma once

#include "framework/tasks/task_component.h"
#include "league/model/league_tables.h"
#include "league/model/person_rank_model.h"
#include "player/records/player_behavior_model.h"

namespace pellor {

/// The league, for the rest of the game (docs/league.md): `GameManager::Task->PersonRankManager`. It counts won levels,
/// and otherwise passes on to `PersonRankModel`.
class PersonRankActivityManager final : public TaskManagerBase {
  using Record = PersonRankRecordedData;

 public:
  void OnInit() override;
  // Scores a win only if the term is open, not finished and running by the clock, the collection
  // holds at least one passed level, and the network is reachable. CheckIsOpen is asked first
  // because it may move the state that TaskState then reads.
  void ConfirmTargetCollection(const TaskTargetCollection& collection) override;
  TaskTarget GetTaskTarget() const override { return TaskTarget::LevelPass; }

  /// Brings the state up to date with the clock first. A term opens once its welcome has been shown.
  bool CheckIsOpen() { return model.CheckIsOpen(); }
  void CheckActivityTime() { model.CheckActivityTime(); }
  // The state as last brought up to date, without a look at the clock. Call CheckIsOpen first
  // where the present moment matters.
  PersonRankState TaskState() const { return model.Data.TaskState; }
  void SetTaskState(PersonRankState state) { model.SetTaskState(state); }
  /// Giving up a level would cost a multiplier.
  bool StreakAtStake() const { return TaskState() == PersonRankState::Playing && ContinuousWinTime() > 0; }

  // The return type needs its namespace because this function's own name hides the type inside the
  // class.
  pellor::RankType RankType() const { return PersonRankModel::RankType; }
  int RankTerm() const { return model.RankTerm; }
  DateTime StartTime() const { return model.Data.StartTime; }
  DateTime EndTime() const { return model.Data.EndTime; }
  const std::string& SerialNum() const { return model.Data.SerialNum; }
  PersonRankLevel RankLevel() const { return model.Data.RankLevel; }

  int Score() const { return model.Data.Score; }
  int LastScore() const { return model.Data.LastScore; }
  int ContinuousWinTime() const { return model.Data.ContinuousWinTime; }
  int LastContinuousWinTime() const { return model.Data.LastContinuousWinTime; }
  // Answers for the streak it is given, not the current one; pass ContinuousWinTime() for that.
  int GetMultipleNum(int winTime) const { return kStreakMultipliers.at(winTime); }

  PersonRankData LocalData() const { return model.LocalData(); }
  RankRows RankDatas() { return model.RankDatas(); }
  int Rank() { return model.Rank(); }
  int UpRange() const { return model.UpRange(); }
  bool WillLevelUp() { return model.WillLevelUp(); }
  /// What that rank wins in the player's tier.
  std::vector<ItemData> RewardsOf(int rank) const { return TaskData->GetRewardsByLevel(RankLevel(), rank); }
  void SendReward(Owner owner, Action onCollected) { model.SendRewards(std::move(owner), std::move(onCollected)); }
  // Both arguments may be left out to set off a read without waiting for its answer. The owner
  // matters only together with a reply, which is then guarded by it.
  void GetPersonRankDataFromServer(Owner owner = {}, PersonRankModel::Reply reply = {});
  // The model's own signals, handed out by reference, so listeners attach to the model itself.
  Signal<>& OnTermChanged() { return model.onTermChanged; }
  Signal<>& OnGroupRead() { return model.onGroupRead; }

  int ScoreInGame() const { return model.Data.ScoreInGame; }
  // Like the setters below that name a Record field, this leaves the write to the model's Set
  // rather than touching Data directly.
  void SetScoreInGame(int value) { model.Set(&Record::ScoreInGame, value); }
  bool NeedToFlyMedal() const { return model.Data.NeedToFlyMedal; }
  void SetNeedToFlyMedal(bool value) { model.Set(&Record::NeedToFlyMedal, value); }
  int LastRank() const { return model.Data.LastRank; }
  void SetLastRank(int value) { model.Set(&Record::LastRank, value); }
  int LastUpRank() const { return model.Data.LastUpRank; }
  void SetLastUpRank(int value) { model.Set(&Record::LastUpRank, value); }
  float LastUpdateTime() const { return model.Data.LastUpdateTime; }
  void SetLastUpdateTime(float value) { model.Set(&Record::LastUpdateTime, value); }
  bool HasShownWelcome() const { return model.Data.HasShownWelcome; }
  void SetHasShownWelcome(bool value) { model.Set(&Record::HasShownWelcome, value); }
  bool HasShownPersonRankGuide() const { return model.Data.HasShownPersonRankGuide; }
  void SetHasShownPersonRankGuide(bool value) { model.Set(&Record::HasShownPersonRankGuide, value); }
  // This flag lives in the player's behavior record, unlike the other HasShown flags here, so
  // replacing the league's record does not reset it.
  bool HasShownPersonRankEntranceBtn() const { return PlayerBehaviorModel::Instance().HasShownPersonRankEntranceBtn(); }
  void SetHasShownPersonRankEntranceBtn(bool value) {
    PlayerBehaviorModel::Instance().RecordHasShownPersonRankEntranceBtn(value);
  }

  // Null until OnInit has run, so RewardsOf may be called only after that.
  const DTPersonRankTaskData* TaskData = nullptr;

 private:
  // A reference to the shared model: no league state is copied here, and a change made there shows
  // in the next getter call.
  PersonRankModel& model = PersonRankModel::Instance();
};

/// There from the map's first preload on.
inline PersonRankActivityManager& League() { return *GameManager::Task->PersonRankManager; }

}  // namespace pellor
