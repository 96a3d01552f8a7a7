#pragma once

#include <nlohmann/json.hpp>

namespace pellor {

/// JSON that keeps its members in the order written.
using Json = nlohmann::ordered_json;

}  // namespace pellor
