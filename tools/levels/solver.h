#pragma once

#include <optional>
#include <vector>

#include "board/rules/board_state.h"

/// The player that knows every tile and looks ahead.
namespace pellor {

/// The taps that clear the board, the holding row and the rack without props, or none when it finds no way.
std::optional<std::vector<TileId>> Solve(const BoardState& board);

}  // namespace pellor
