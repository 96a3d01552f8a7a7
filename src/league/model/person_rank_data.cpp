/*
 * Tells the player's own row by its serial, ranks a group's rows around it, and clears the saved
 * record between terms.
 */
#include "league/model/person_rank_data.h"

#include <algorithm>

#include "league/model/person_rank_model.h"

namespace pellor {

bool PersonRankData::IsSelf() const { return SerialNum == PersonRankModel::Instance().Data.SerialNum; }

int OrderPlayerRankDatas(RankRows& rows, const PersonRankData& own) {
  const auto isOwn = [&](const PersonRankData& row) { return row.SerialNum == own.SerialNum; };
  std::erase_if(rows, isOwn);
  rows.push_back(own);
  // The own row was added last and the sort is stable, so scores 8, 5 and an own 5 make the player
  // third.
  std::ranges::stable_sort(rows, std::greater(), &PersonRankData::Score);

  int rank = 0;
  for (PersonRankData& row : rows) {
    // A row with a negative score, or another player's without a name, takes no number and leaves
    // no gap.
    if (row.Score >= 0 && (isOwn(row) || !row.Name.empty())) row.Rank = ++rank;
  }
  return std::ranges::find_if(rows, isOwn)->Rank;
}

void PersonRankRecordedData::ResetData() {
  // Whatever is not carried over here falls back to its default, so a new field that must outlive
  // a term needs its own line.
  PersonRankRecordedData fresh;
  fresh.RankLevel = RankLevel;
  fresh.EndTime = EndTime;
  fresh.StartTime = StartTime;
  fresh.TaskState = TaskState;
  fresh.HasShownPersonRankGuide = HasShownPersonRankGuide;
  fresh.PaidTerms = std::move(PaidTerms);
  *this = std::move(fresh);
}

}  // namespace pellor
