/*
 * Converts single JSON values for the templates in the header. Each reader tests the JSON type,
 * and for `int` and `float` the range too, before it assigns, so a value that does not fit leaves
 * the target unchanged and the caller can note a fault.
 */
#include "player/data/record_format.h"

#include <fmt/format.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace pellor::RecordFormat::detail {
namespace {

template <class T>
bool ReadIf(bool fits, const Json& json, T& value) {
  if (fits) json.get_to(value);
  return fits;
}

}  // namespace

// Through its shortest text, or 0.1f would be written 0.10000000149011612.
Json WriteFloat(float value) { return std::isfinite(value) ? *ParseNumber<double>(fmt::to_string(value)) : 0.0; }

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw and nothing
// would be written.
std::string Indented(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); }

bool ReadPlain(const Json& json, bool& value) { return ReadIf(json.is_boolean(), json, value); }

bool ReadPlain(const Json& json, int& value) {
  // The limits are compared as `double`, which holds each `int` exactly, so 2147483648 is refused
  // instead of wrapping to a negative number.
  return ReadIf(json.is_number_integer() && json.get<double>() >= INT_MIN && json.get<double>() <= INT_MAX, json,
                value);
}

bool ReadPlain(const Json& json, int64_t& value) { return ReadIf(json.is_number_integer(), json, value); }

bool ReadPlain(const Json& json, float& value) {
  return ReadIf(json.is_number() && std::abs(json.get<double>()) <= FLT_MAX, json, value);
}

bool ReadPlain(const Json& json, double& value) { return ReadIf(json.is_number(), json, value); }

// Null counts as read and keeps the text already there.
bool ReadPlain(const Json& json, std::string& value) { return json.is_null() || ReadIf(json.is_string(), json, value); }

bool ReadPlain(const Json& json, DateTime& value) {
  const auto time = json.is_string() ? DateTime::ParseIso(json.get<std::string>()) : std::nullopt;
  if (time) value = *time;
  return time.has_value();
}

}  // namespace pellor::RecordFormat::detail
