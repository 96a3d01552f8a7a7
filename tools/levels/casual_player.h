#pragma once

#include "engine/core/random.h"
#include "levels/puzzle.h"

/// The player that difficulty is measured with. It takes any match in plain sight; otherwise it taps what looks most
/// promising, judging by the uncovered tiles and the dimmed ones that peep out. It plans no further and uses no props.
namespace pellor {

bool CasualPlayerWins(const Puzzle& puzzle, Random& random);

}  // namespace pellor
