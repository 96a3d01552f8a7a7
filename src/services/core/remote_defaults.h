#pragma once

#include "engine/core/json.h"

namespace pellor {

/// What each remote value is until the publisher says otherwise.
Json RemoteDefaults();

}  // namespace pellor
