/*
 * Declares a row that InitPanel fills whole, while UpdatePanel changes its number alone and leaves
 * the name, avatar and background as they were.
 */
#pragma once

#include "engine/ui/picture.h"
#include "league/leaderboard/leader_board_rank_model.h"
#include "widgets/labels/name_panel_manager.h"

namespace pellor {

/// Draws one row of the simulated ranking.
class LeaderBoardRankPanelManager final : public Component {
 public:
  void InitPanel(const LeaderBoardRankData& data);
  void UpdatePanel(int rank) { rankText->SetText(std::to_string(rank)); }

 private:
  void Bind(Binder& bind) override;

  Ref<Text> rankText;
  Ref<NamePanelManager> nameText;
  Ref<Picture> head, bg;
};

}  // namespace pellor
