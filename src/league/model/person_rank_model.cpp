#include "league/model/person_rank_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/constant.h"
#include "framework/data/data_table_component.h"
#include "framework/flow/process_component.h"
#include "league/model/league_tables.h"
#include "platform/time/periods.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

using enum PersonRankState;

const DTPersonRankTaskData& Table() { return *GameManager::DataTable->GetDataTable<DTPersonRankTaskData>(); }

}  // namespace

// The saved record is repaired as it is read: a damaged or hand-edited file cannot leave the league in a state or tier
// it has no way out of, nor with a streak beyond the table's.
void PersonRankModel::Init() {
  if (!Slot()) Data.SerialNum.clear();
  Data.RankLevel = std::clamp(Data.RankLevel, PersonRankLevel::Bronze, PersonRankLevel::Supreme);
  if (Data.TaskState < None || Data.TaskState > End) Data.TaskState = None;
  for (int* streak : {&Data.ContinuousWinTime, &Data.LastContinuousWinTime}) {
    *streak = std::clamp(*streak, 0, kLongestStreak);
  }

  const DateTime now = DateTime::Now();
  if (Data.TaskState == None && now > Data.EndTime) Data.ResetData();
  // Without a serial the record would be dated anew, and take its points along.
  if (Data.TaskState == Playing && !Slot() && now >= Data.EndTime) Data.TaskState = Finished;
  InitTimer();
}

void PersonRankModel::InitTimer() {
  const std::optional<LeagueSlot> slot = Slot();
  RankTerm = slot ? slot->term : Data.TaskState == Finished ? TermOfDates() : CurrentTerm();
  Data.EndTime = TermEnd(RankTerm);
  Data.StartTime = TermStart(RankTerm);
  SaveToLocal();
}

bool PersonRankModel::CheckIsOpen() {
  CheckActivityTime();
  return GameManager::PlayerData->NowLevel() >= Constant::GameConfig::UnlockPersonRankGameLevel &&
         Data.TaskState != End && Data.HasShownWelcome;
}

// A term ahead of the clock's, joined or waited for under a clock set forward, gives way to the clock's unpaid: it
// would otherwise hold the league until the calendar caught up with it.
void PersonRankModel::CheckActivityTime() {
  const DateTime now = DateTime::Now();
  if (Data.TaskState != Finished && Data.TaskState != SendingReward && RankTerm > CurrentTerm()) GiveWay();
  if (Data.TaskState == SendingReward) SetTaskState(Finished);
  if (Data.TaskState == End && Data.StartTime < now) SetTaskState(None);
  if (Data.TaskState == None && Data.StartTime > now) SetTaskState(End);
  if (Data.TaskState == Playing && Data.EndTime <= now) SetTaskState(Finished);
}

// A countdown that runs out while the term is already over restarts the league as it would from None; setting Finished
// over End would leave a term that can be claimed but was never played.
void PersonRankModel::SetTaskState(PersonRankState state) {
  if (state == Finished && (Data.TaskState == None || Data.TaskState == End)) return RestartGame();
  Store(Data.TaskState, state);
}

// Read by its middle: saved dates are read into the device's present zone, and a flight can move them a day either way.
int PersonRankModel::TermOfDates() const {
  return TermAt(Data.StartTime + TimeSpan::FromTicks((Data.EndTime - Data.StartTime).Ticks() / 2));
}

int PersonRankModel::CurrentTerm() const { return FirstUnpaid(TermAt(DateTime::Now()), Data.PaidTerms); }

void PersonRankModel::GiveWay() {
  Log::Info("PersonRank term {0} starts later than now and gives way to term {1}", RankTerm, CurrentTerm());
  term.Cancel();
  joining = reading = false;
  Data.ResetData();
  Data.TaskState = None;
  EnterCurrentTerm();
}

void PersonRankModel::RestartGame() {
  LeaveTerm();
  EnterCurrentTerm();
}

void PersonRankModel::LeaveTerm() {
  term.Cancel();
  joining = reading = false;
  Data.ResetData();
  SetTaskState(End);
}

void PersonRankModel::EnterCurrentTerm() {
  InitTimer();
  onTermChanged.Emit();
}

void PersonRankModel::GameWin() {
  Data.ScoreInGame = kStreakMultipliers.at(Data.ContinuousWinTime);
  Data.LastScore = std::exchange(Data.Score, Data.Score + Data.ScoreInGame);
  ++Data.LevelPass;
  Data.LastContinuousWinTime = Data.ContinuousWinTime;
  Data.ContinuousWinTime = std::min(Data.ContinuousWinTime + 1, kLongestStreak);
  Data.NeedToFlyMedal = true;
  SaveToLocal();
  SyncData([this](bool done) {
    Log::Info("SyncData {0}", done ? "True" : "False");
    GetPersonRankDataFromServer();
  });
}

void PersonRankModel::GameLose() {
  Data.LastScore = Data.Score;
  Data.LastContinuousWinTime = std::exchange(Data.ContinuousWinTime, 0);
  Data.ScoreInGame = 0;
  SaveToLocal();
}

// A player with no name yet gets one drawn and stored by the player data, so the own row keeps one name from read to
// read and from the pinned row to the list, rather than a new "User" number each time.
PersonRankData PersonRankModel::LocalData() const {
  PlayerDataComponent& player = *GameManager::PlayerData;
  return {player.PlayerName(), Data.Score, Data.SerialNum, player.HeadPortrait()};
}

RankRows PersonRankModel::RankDatas() {
  RankRows rows = Data.RankDatas.value_or(RankRows());
  const int rank = OrderPlayerRankDatas(rows, LocalData());
  if (Data.RankDatas) Data.RankDatas = rows;
  if (rank > 0) Change(Data.Rank, rank);
  return rows;
}

int PersonRankModel::Rank() {
  if (Data.TaskState == None || Data.TaskState == End) return 0;
  RankDatas();
  return Data.Rank;
}

int PersonRankModel::UpRange() const {
  const PersonRankTaskData* row = Table().GetPersonRankTaskDataByLevel(Data.RankLevel);
  return row ? row->UpRange : 0;
}

bool PersonRankModel::WillLevelUp() { return Data.RankLevel != PersonRankLevel::Supreme && UpRange() >= Rank(); }

void PersonRankModel::SendRewards(Owner owner, Action onCollected) {
  if (Data.TaskState != Finished) {
    // The map step that asked still has to end, or the steps after it would wait for good.
    GameManager::Process->EndProcess(ProcessType::PersonRankFinish);
    return Invoke(onCollected);
  }

  // Remembered with the prize, in the same save: the term is never entered again, whatever the clock does.
  if (std::ranges::find(Data.PaidTerms, RankTerm) != Data.PaidTerms.end()) {
    Log::Info("PersonRank term {0} was paid before", RankTerm);
    LeaveTerm();
    EnterCurrentTerm();
    GameManager::Process->EndProcess(ProcessType::PersonRankFinish);
    return Invoke(onCollected);
  }
  RememberPaid(Data.PaidTerms, RankTerm);
  const int rank = Rank();
  RewardManager& rewards = RewardManager::Instance();
  for (const ItemData& prize : Table().GetRewardsByLevel(Data.RankLevel, rank)) {
    rewards.AddNeedGetReward(prize.type, prize.num);
  }
  GameManager::Firebase->RecordMessageByEvent(
      "PersonRank_Reward_Claim",
      {{"RankLevel", std::string(EnumName(Data.RankLevel))}, {"Rank", rank}, {"Term", RankTerm}});
  if (WillLevelUp()) Data.RankLevel = TierAbove(Data.RankLevel);
  LeaveTerm();

  rewards.ShowNeedGetRewards(this, RewardPanelType::DefaultRewardPanel, false, [=, this] {
    GameManager::Process->EndProcess(ProcessType::PersonRankFinish);
    EnterCurrentTerm();
    if (owner.Alive()) Invoke(onCollected);
  });
}

}  // namespace pellor
