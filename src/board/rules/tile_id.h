#pragma once

/// How the rules name tiles and the places they pass through.
namespace pellor {

/// A tile for the length of one attempt, wherever it goes: 0, 1, 2... in the order the board was built.
using TileId = int;

/// The board, the holding row and the rack.
enum class PellorPosType { Map, Back, Choose };

/// So many alike vanish.
inline constexpr int kMatchSize = 3;

}  // namespace pellor
