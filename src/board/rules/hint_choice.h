#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/rules/board_state.h"
#include "engine/core/random.h"

/// What the idle hint points at.
namespace pellor {

/// Tiles within reach that complete a group of the rack, or else a fresh match, provided that the rack has room.
std::vector<TileId> ChooseHintTiles(const BoardState& board);

struct HintableProp {
  bool canShowFinger;
  bool isOwned;
};

/// The index of the prop to point at when no tile helps: one the player owns, if possible.
std::optional<int> ChooseHintProp(std::span<const HintableProp> props, Random& random);

}  // namespace pellor
