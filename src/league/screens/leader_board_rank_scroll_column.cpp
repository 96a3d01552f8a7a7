/*
 * Ties one player's data to a pooled row, whose shown rank is its list index plus one, so index 0
 * reads 1.
 */
#include "league/screens/leader_board_rank_scroll_column.h"

namespace pellor {

// The prefab is chosen from `data` before the member takes it over by move: bases are initialised
// first.
LeaderBoardRankScrollColumn::LeaderBoardRankScrollColumn(ScrollArea* list, PersonRankData data, int index)
    : PooledColumn(list, kHeight, index, data.IsSelf() ? "PersonRankMyPanel" : "PersonRankPanel",
                   "LeaderBoardRankPool"),
      rankData(std::move(data)) {}

void LeaderBoardRankScrollColumn::Refresh() {
  if (instance) Panel().UpdatePanel(index + 1);
}

}  // namespace pellor
