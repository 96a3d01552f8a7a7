#pragma once

#include "league/screens/person_rank_panel_manager.h"
#include "widgets/lists/scroll_column.h"

namespace pellor {

/// A player's row in a ranking. It shows its place in the list as the rank.
class LeaderBoardRankScrollColumn final : public PooledColumn {
 public:
  static constexpr float kHeight = 161;

  LeaderBoardRankScrollColumn(ScrollArea* list, PersonRankData data, int index);

  void Refresh() override;

 private:
  void OnSpawn() override { Panel().InitPanel(rankData, index + 1); }
  void OnUnspawn() override { Panel().OnReset(); }
  PersonRankPanelManager& Panel() const { return *instance->GetComponent<PersonRankPanelManager>(); }

  PersonRankData rankData;
};

}  // namespace pellor
