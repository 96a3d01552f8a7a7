#pragma once

#include "board/play/pellor_panel_data.h"
#include "board/popups/game_well_done_panel.h"

/// What the end of a level changes outside the board.
namespace pellor::LevelOutcome {

/// Advances the player and grants the coins and the star, all in this frame so that they are saved together. Answers
/// what there is to celebrate.
WellDoneData RecordWin(const PellorPanelData& data);
/// The rack is full. Nothing is lost until the player gives up.
void RecordLoss();

}  // namespace pellor::LevelOutcome
