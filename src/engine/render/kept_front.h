#pragma once

/// The kept front: the last pieces of a frame, where they have stayed as they were for a while, which a renderer draws
/// once into a clear picture of the screen and lays over the frame in a few places instead of drawing their layers.

#include "engine/render/backdrop_choice.h"

namespace pellor {

/// Matches the last pieces with the last frame's from the end, so that what comes or goes before them leaves them as
/// they were, and tells each how long it and all after it have stayed so. The pieces from `backdropEnd` on that have
/// stayed for `kLeastFrontSeconds` are the front where laying it saves `kLeastFrontSaving`. Tells the front, and
/// gives its first piece, or the number of pieces if there is none.
size_t ChooseFront(const FramesAsMade& frames, size_t backdropEnd, DrawList::Front& front);

}  // namespace pellor
