/*
 * Fills a row's rank, name, avatar and background from one entry, with isSelf choosing the
 * player's own look.
 */
#include "league/leaderboard/screens/leader_board_rank_panel_manager.h"

#include "engine/layout/binder.h"
#include "league/leaderboard/screens/leader_board_look.h"

namespace pellor {

PELLOR_COMPONENT(LeaderBoardRankPanelManager);

void LeaderBoardRankPanelManager::Bind(Binder& bind) { BIND(rankText, nameText, head, bg); }

void LeaderBoardRankPanelManager::InitPanel(const LeaderBoardRankData& data) {
  // Sets the node back to full size, whatever scale an earlier use left.
  node->scale = Vec2(1);
  UpdatePanel(data.rank);
  nameText->OnInit(data.name);
  head->SetSprite(AvatarAddress(data.headPortrait, data.isSelf));
  bg->SetSprite(LadderRowSprite(data.isSelf));
}

}  // namespace pellor
