#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace pellor {

/// Each setting of a settings file, in the order written: nested objects become dotted keys, so `{"ads": {"load":
/// "fail"}}` gives `ads.load`. Reading costs in proportion to the text.
using SettingsEntries = std::vector<std::pair<std::string, Json>>;

/// How deep a settings file may nest; nothing real comes near it.
inline constexpr int kMostSettingsDepth = 32;

/// Throws a `std::runtime_error` saying what is wrong, without quoting the text, which may hold a password.
SettingsEntries ReadSettingsText(std::string_view text);

}  // namespace pellor
