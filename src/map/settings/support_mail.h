#pragma once

#include <string>

namespace pellor {

/// A link that starts a mail to support, with what they need to know of the game and the device.
std::string SupportMailLink();

}  // namespace pellor
