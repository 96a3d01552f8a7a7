#pragma once

#include <functional>

#include "engine/core/action.h"
#include "engine/core/signal.h"
#include "league/model/league_calendar.h"
#include "league/model/person_rank_data.h"
#include "player/data/base_model.h"

namespace pellor {

/// The player's standing in the league: the saved record, its states and scoring, and its exchange with the document
/// store. Screens reach it through `PersonRankActivityManager`.
class PersonRankModel final : public BaseModel<PersonRankModel, PersonRankRecordedData> {
 public:
  /// Told whether the request was done. It is never called if the term is left first.
  using Reply = std::function<void(bool)>;

  static constexpr pellor::RankType RankType = pellor::RankType::PersonRank;

  /// Mends the record and catches it up with the clock.
  void Init();
  /// Dates the record: by the term that was joined, or else by the clock.
  void InitTimer();
  /// Sets one field and saves.
  template <class T>
  void Set(T PersonRankRecordedData::*field, std::type_identity_t<T> value) {
    Store(Data.*field, std::move(value));
  }

  bool CheckIsOpen();
  void CheckActivityTime();
  /// Finishing a term that the player never entered restarts the league instead.
  void SetTaskState(PersonRankState state);
  void RestartGame();

  void GameWin();
  /// Ends the streak.
  void GameLose();

  PersonRankData LocalData() const;
  /// The group as last read, with the player's present score, best first.
  RankRows RankDatas();
  /// 0 outside a term.
  int Rank();
  int UpRange() const;
  bool WillLevelUp();
  /// Pays a finished term and promotes. `onCollected` runs after the reward panel, or at once with nothing to pay.
  void SendRewards(Owner owner, Action onCollected);

  /// Uploads the player's row, joining a group first if need be. No reply comes while the league is closed.
  void SyncData(Reply reply);
  void FirstAddToServer(Reply reply);
  void SavePersonRankDataToServer(Reply reply);
  void GetPersonRankDataFromServer(Reply reply = {});
  /// The store keeps nothing on the device, so there is nothing to clear.
  void ClearFirestore() {}

  int RankTerm = 0;
  /// The record has moved on to a new term.
  Signal<> onTermChanged;
  Signal<> onGroupRead;

 private:
  std::optional<LeagueSlot> Slot() const { return GetTermGroupIndexBySerialNum(Data.SerialNum); }
  void LeaveTerm();
  void EnterCurrentTerm();
  /// The term that the saved dates describe, for a record that has no slot to name it.
  int TermOfDates() const;
  /// The clock's term, or the first after it that has not been paid.
  int CurrentTerm() const;
  /// Leaves a term that lies ahead of the clock's, unpaid, for the clock's.
  void GiveWay();

  /// Owns the store's requests, so that a late answer cannot land in the next term.
  Scope term;
  bool joining = false;
  bool reading = false;
};

}  // namespace pellor
