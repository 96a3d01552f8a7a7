/*
 * Picks sprites for the present tier and for own or other rows, and finishes the competition when
 * a screen's clock runs out.
 */
#pragma once

#include <fmt/format.h>

#include "league/leaderboard/leader_board_task_manager.h"
#include "league/screens/league_look.h"

/// What the old leaderboard's screens have in common.
namespace pellor {

// Tiers count from 0 and emblems from 1, so tier 0 gives LeaderBoard[1].
inline std::string PresentTierEmblem() { return fmt::format("LeaderBoard[{}]", LeaderBoard().Tier() + 1); }

inline std::string_view LadderRowSprite(bool isOwn) { return isOwn ? "Objective[BG2]" : "Objective[BG1]"; }

inline void RunLeaderBoardClock(Owner owner, ClockBar& clock) {
  RunClockUntil(std::move(owner), clock, LeaderBoard().EndTime(),
                [] { LeaderBoard().SetTaskState(LeaderBoardState::Finished); });
}

}  // namespace pellor
