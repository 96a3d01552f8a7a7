#include "league/leaderboard/screens/leader_board_level_panel.h"

#include "engine/layout/binder.h"
#include "league/leaderboard/screens/leader_board_look.h"

namespace pellor {

PELLOR_COMPONENT(LeaderBoardLevelPanel);

void LeaderBoardLevelPanel::Bind(Binder& bind) { BIND(RankLevel, BG, Tick, GiftButton); }

void LeaderBoardLevelPanel::Refresh(int playerTier) {
  Tick->SetActive(playerTier >= RankLevel);
  GiftButton->GetNode()->SetActive(playerTier < RankLevel);
  // The tier reached stands out at once, while the avatar still waits below it to climb.
  BG->SetSprite(LadderRowSprite(LeaderBoard().Tier() == RankLevel));
}

}  // namespace pellor
