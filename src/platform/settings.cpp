#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "engine/core/log.h"

namespace pellor {

Settings::Settings(std::filesystem::path path) : file(std::move(path)) {
  if (std::error_code unknown; !std::filesystem::exists(file, unknown)) return;
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("it cannot be opened");
    const Json content = Json::parse(stream);
    if (!content.is_object()) throw std::runtime_error("it must hold one JSON object");
    for (const auto& [key, value] : content.items()) Set(key, value);
  } catch (const std::exception& failure) {
    // The parser goes on to quote the text, which may be a password.
    const std::string_view reason = failure.what();
    Log::Error("{0} is ignored: {1}", file.string(), reason.substr(0, reason.find("; last read")));
  }
}

void Settings::Set(std::string_view key, const Json& value) {
  const std::string prefix = fmt::format("{}.", key);
  rejectedKeys.erase(std::string(key));
  if (value.is_null()) {
    std::erase_if(values, [&](const auto& entry) { return entry.first == key || entry.first.starts_with(prefix); });
  } else if (value.is_object()) {
    for (const auto& [name, member] : value.items()) Set(prefix + name, member);
  } else {
    values[std::string(key)] = value;
  }
}

const Json* Settings::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found != values.end() ? &found->second : nullptr;
}

Json Settings::Group(std::string_view group) const {
  const std::string prefix = fmt::format("{}.", group);
  Json members = Json::object();
  for (const auto& [key, value] : values) {
    if (key.starts_with(prefix)) members[key.substr(prefix.size())] = value;
  }
  return members;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const Json* value = FindValid(key, "true or false", [](const Json& json) { return json.is_boolean(); });
  return value ? value->get<bool>() : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const Json* value = FindValid(key, "a whole number", [](const Json& json) {
    return json.is_number_integer() && std::abs(json.get<double>()) <= INT_MAX;
  });
  return value ? value->get<int>() : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  const Json* value = FindValid(
      key, "a number", [](const Json& json) { return json.is_number() && std::abs(json.get<double>()) <= INT_MAX; });
  return value ? value->get<float>() : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const Json* value = FindValid(key, "a text", [](const Json& json) { return json.is_string(); });
  return value ? value->get<std::string>() : std::string(fallback);
}

std::vector<std::string> Settings::GetStrings(std::string_view key, std::vector<std::string> fallback) const {
  const Json* value = FindValid(key, "a list of texts", [](const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), [](const Json& item) { return item.is_string(); });
  });
  return value ? value->get<std::vector<std::string>>() : fallback;
}

size_t Settings::GetChoice(std::string_view key, const std::vector<std::string_view>& choices) const {
  const auto found = std::ranges::find(choices, GetString(key, choices.front()));
  if (found != choices.end()) return found - choices.begin();
  Reject(key, fmt::format("one of {}", fmt::join(choices, ", ")));
  return 0;
}

const Json* Settings::FindValid(std::string_view key, std::string_view expected, bool (*valid)(const Json&)) const {
  const Json* value = Find(key);
  if (!value || valid(*value)) return value;
  Reject(key, expected);
  return nullptr;
}

void Settings::Reject(std::string_view key, std::string_view expected) const {
  if (rejectedKeys.emplace(key).second) Log::Error("{0}: \"{1}\" must be {2}.", file.string(), key, expected);
}

}  // namespace pellor
