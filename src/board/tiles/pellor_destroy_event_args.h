#pragma once

namespace pellor {

/// Fired at every match, as its tiles begin to vanish.
struct PellorDestroyEventArgs {};

}  // namespace pellor
