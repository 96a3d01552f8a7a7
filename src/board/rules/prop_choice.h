#pragma once

#include <optional>
#include <vector>

#include "board/rules/board_state.h"
#include "engine/core/random.h"

/// Which tiles each prop acts on. Nothing here moves a tile.
namespace pellor {

bool CanUndo(const BoardState& board);
bool CanShuffle(const BoardState& board);
bool CanUseMagnet(const BoardState& board);
bool CanUseCrane(const BoardState& board);

/// The rightmost rack tile, which need not be the last one tapped.
std::optional<TileId> ChooseUndoTile(const BoardState& board);
/// Up to three rack tiles, rightmost first.
std::vector<TileId> ChooseCraneTiles(const BoardState& board);
/// The tiles of the board and the holding row that complete the rack's best group, or a whole match when it is empty.
std::vector<TileId> ChooseMagnetTiles(const BoardState& board, Random& random);
/// An order for `BoardState::Rearrange` that moves the tiles and leaves one that the rack wants uncovered. Empty when
/// there is nothing to shuffle.
std::vector<TileId> ChooseShuffleOrder(const BoardState& board, Random& random);
/// Three uncovered tiles that are not all alike, which the crane's introduction puts into the rack.
std::vector<TileId> ChooseCraneIntroductionTiles(const BoardState& board);

/// The simpler props of the editor's test board.
namespace TestProps {

/// Up to three tiles from anywhere on the board, in board order.
std::vector<TileId> ChooseLiftedTiles(const BoardState& board, Random& random);
/// The tiles that complete the rack's last group, or a whole match when it is empty.
std::vector<TileId> ChooseMagnetTiles(const BoardState& board, Random& random);
std::vector<TileId> ChooseShuffleOrder(const BoardState& board, Random& random);

}  // namespace TestProps
}  // namespace pellor
