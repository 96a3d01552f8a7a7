#pragma once

#include "services/debug/operations_window.h"

namespace pellor {

/// Joins the debugger's page of cheats to the board, the rooms and the events.
FeatureCheats MakeFeatureCheats();

}  // namespace pellor
