/*
 * Percent-encodes text byte by byte, so a character outside ASCII becomes several escapes.
 */
#include "platform/device/device.h"

#include <fmt/format.h>

#include <cctype>

namespace pellor {

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    // A slash is escaped too: "a/b" becomes "a%2fb".
    if ((byte < 128 && std::isalnum(byte)) || std::string_view("()*-._~").find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      escaped += fmt::format("%{:02x}", byte);
    }
  }
  return escaped;
}

}  // namespace pellor
