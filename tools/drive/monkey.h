#pragma once

#include <set>
#include <string>

#include "drive/driver.h"

namespace pellor {

/// Makes so many random taps, drags, back keys, pauses and waits, relaunching after a quit. Gives the forms it saw.
std::set<std::string> RunMonkey(Driver& driver, int inputs);

}  // namespace pellor
