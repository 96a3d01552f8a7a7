#pragma once

#include "league/model/league_calendar.h"
#include "league/model/person_rank_data.h"
#include "platform/documents/document.h"

/// The league as it lies in the document store (docs/league.md). Other players write these documents, so nothing read
/// from them is trusted.
namespace pellor::LeagueDocuments {

/// Counts the joins of each tier.
DocumentPath TermPath(int term);
/// Holds a row for each taken slot.
DocumentPath GroupPath(const LeagueSlot& slot, PersonRankLevel tier);

/// The fields that count one more join. Throws when the counter is not a count.
Json CountJoin(const Document& term, PersonRankLevel tier);
/// The fields that put a row in its slot.
Json WriteRow(const LeagueSlot& slot, const PersonRankData& row);
/// The sound rows of the group that `slot` is in. Names come out as one short line.
RankRows ReadRows(const Json& group, const LeagueSlot& slot);

}  // namespace pellor::LeagueDocuments
