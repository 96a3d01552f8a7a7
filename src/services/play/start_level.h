#pragma once

namespace pellor {

/// What the map's play buttons do: drops the waiting map steps and enters the player's current level.
void StartCurrentLevel();

}  // namespace pellor
