#pragma once

#include <functional>
#include <optional>

#include "board/play/attempt.h"
#include "drive/driver.h"

/// Plays the board as a finger would.
namespace pellor {

/// Null while no level is open.
Attempt* OpenAttempt();
/// Starts a level from wherever the game is, without the home screen's button, and returns once the board shows.
void EnterLevel(Driver& driver, int level);
/// A pixel at which a touch would reach this tile now.
std::optional<Vec2> TouchPointOf(const Attempt& attempt, TileId tile);
/// Waits until the tile takes taps, taps it and waits for the click. False when it did not go into the rack.
bool TapTile(Driver& driver, TileId tile);
/// Clears the open level with no props but those that a guide insists on. False when there is no way, or none is left.
/// `aside` runs after each tap, and answers whether it changed the board.
bool SolveLevel(Driver& driver, const std::function<bool()>& aside = nullptr);

}  // namespace pellor
