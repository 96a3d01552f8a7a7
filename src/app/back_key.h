#pragma once

namespace pellor {

/// Gives the back key to whatever is in front. With nothing to close, it offers the way out of the level or the game.
void HandleBackKey();

}  // namespace pellor
