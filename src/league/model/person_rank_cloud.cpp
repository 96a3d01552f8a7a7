/*
 * Exchanges the player's row and group with the document store. SyncData joins a group through
 * FirstAddToServer when the record has no slot yet, and both ways end in
 * SavePersonRankDataToServer, which merges the own row into the group's document.
 * GetPersonRankDataFromServer brings that document back into the saved record. The joining and
 * reading flags keep a second join or read from starting while one is under way.
 */
#include <atomic>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "league/model/league_documents.h"
#include "league/model/person_rank_model.h"
#include "platform/documents/document_store.h"

namespace pellor {

void PersonRankModel::SyncData(Reply reply) {
  if (!CheckIsOpen()) return Log::Info("PersonRank is not open");
  if (Data.LastScore == Data.Score) return Invoke(reply, false);
  if (Slot()) return SavePersonRankDataToServer(std::move(reply));
  FirstAddToServer([this, reply](bool done) {
    if (done) SetTaskState(PersonRankState::Playing);
    Invoke(reply, done);
  });
}

void PersonRankModel::FirstAddToServer(Reply reply) {
  // The join under way uploads whatever the score is by then.
  if (std::exchange(joining, true)) return Invoke(reply, false);

  const PersonRankLevel tier = Data.RankLevel;
  // Shared by both callbacks, which outlive this call. It is set once the transaction has handed
  // over the counters, so the log can tell a failed read from a later failure.
  const auto termWasRead = std::make_shared<std::atomic_bool>(false);
  const auto countJoin = [=](const Document& counters) {
    *termWasRead = true;
    return LeagueDocuments::CountJoin(counters, tier);
  };
  // The term is captured now, so the serial is built from the same term whose counter was raised.
  const auto onCounted = [=, this, joinedTerm = RankTerm](const Result<Json>& counters) {
    joining = false;
    if (counters.Done()) {
      // The raised counter is this player's place in the order of joining. The serial must be
      // stored before the save, which takes its slot from it.
      Store(Data.SerialNum, GetRankSerialNumber(joinedTerm, counters.value.at(EnumName(tier)).get<int64_t>()));
      return SavePersonRankDataToServer(reply);
    }
    Invoke(reply, false);
    Log::Error("{0} fail，Exception：{1}", *termWasRead ? "FirstAddToServer" : "Get termDoc", counters.error);
  };
  DocumentStore::Instance().RunTransaction(term, LeagueDocuments::TermPath(RankTerm), countJoin, onCounted);
}

void PersonRankModel::SavePersonRankDataToServer(Reply reply) {
  const std::optional<LeagueSlot> slot = Slot();
  if (!slot) return Invoke(reply, false);
  const auto onSaved = [reply](const Outcome& outcome) {
    Invoke(reply, outcome.Done());
    if (!outcome.Done()) Log::Error("SavePersonRankDataToServer fail, Exception: {0}", outcome.error);
  };
  DocumentStore::Instance().Merge(term, LeagueDocuments::GroupPath(*slot, Data.RankLevel),
                                  LeagueDocuments::WriteRow(*slot, LocalData()), onSaved);
}

void PersonRankModel::GetPersonRankDataFromServer(Reply reply) {
  const std::optional<LeagueSlot> slot = Slot();
  if (reading || !slot) {
    Log::Warning("{0}", reading ? "GetPersonRankDataFromServer is running" : "SerialNum is null");
    return Invoke(reply, false);
  }

  reading = true;
  const auto onRead = [=, this](const Result<Document>& group) {
    reading = false;
    // A read that succeeds but finds no document replies false without an error, and the rows read
    // before stay.
    const bool found = group.Done() && group.value;
    if (found) {
      Data.RankDatas = LeagueDocuments::ReadRows(*group.value, *slot);
      Store(Data.LastUpdateTime, static_cast<float>(Time::RealNow()));
      onGroupRead.Emit();
    }
    Invoke(reply, found);
    if (!group.Done()) Log::Error("GetPersonRankDataFromServer fail, Exception: {0}", group.error);
  };
  DocumentStore::Instance().Get(term, LeagueDocuments::GroupPath(*slot, Data.RankLevel), onRead);
}

}  // namespace pellor
