#pragma once

#include "drive/driver.h"

namespace pellor {

/// Loses the sample level as a player does, up to the offer to play on.
void ShowContinueOffer(Driver& driver);
/// Then turns the offer down, which warns of a streak at stake.
void DeclineContinueOffer(Driver& driver);

}  // namespace pellor
