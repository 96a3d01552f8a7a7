#pragma once

#include <string>
#include <vector>

#include "board/rules/board_state.h"
#include "board/rules/level_data.h"

/// What a level file must satisfy to be dealt, shown and cleared.
namespace pellor {

/// Everything wrong with a level, in words. Its number matters because guides rely on some levels.
std::vector<std::string> CheckLevel(const Pellor_LevelData& level, int number);

/// The level's board before any kinds are dealt: good for positions and covering.
BoardState UndealtBoard(const Pellor_LevelData& level);
/// Where a tile appears, in canvas units from the centre of the screen.
Rect ScreenRect(const Pellor_LevelData& level, const BoardState::Slot& slot, bool enlargeSmallBoards);

}  // namespace pellor
