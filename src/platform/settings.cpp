/*
 * Keeps settings as a flat, sorted map from dotted keys to JSON values, filled from a file and
 * changed through Set. Values are stored unchecked and tested when read: the typed getters go
 * through FindValid or FindNumber, which check the type and, for numbers, the limits below. A
 * value that fails is logged by Reject and the caller's fallback is used, so a bad entry never
 * stops the game.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "engine/core/log.h"
#include "platform/settings_file.h"

namespace pellor {

namespace {

/// Values that would leave the game unable to work, or the player no way about it.
struct Limit {
  std::string_view key;
  double least;
  double most;
  /// Whether `least` itself is refused.
  bool aboveLeast;
};

// GetInt and GetFloat already refuse anything beyond INT_MAX, so this upper end needs no mention
// in Describe.
constexpr double kNoMost = INT_MAX;

constexpr Limit kLimits[] = {
    // At 0 or below every league request fails at once.
    {"store.timeout", 0, kNoMost, true},
    {"analytics.max_kilobytes", 1, kNoMost, false},
    // Far beyond a phone's, the screen is a few density-independent pixels wide and banners cover it.
    {"device.density", 0.5, 8, false},
    // A system bar or a notch can cover a strip, never the screen.
    {"device.safe_area.top", 0, 160, false},
    {"device.safe_area.bottom", 0, 160, false},
    {"device.safe_area.left", 0, 160, false},
    {"device.safe_area.right", 0, 160, false},
};

const Limit* LimitOf(std::string_view key) {
  const auto found = std::ranges::find(kLimits, key, &Limit::key);
  return found != std::end(kLimits) ? found : nullptr;
}

std::string Describe(const Limit& limit) {
  if (limit.most == kNoMost) return fmt::format("{} {}", limit.aboveLeast ? "more than" : "at least", limit.least);
  return fmt::format("from {} to {}", limit.least, limit.most);
}

// A key without a limit accepts any number. For store.timeout 0 is refused and 0.5 passes, while
// analytics.max_kilobytes accepts its least value, 1.
bool Within(const Limit* limit, double value) {
  return !limit || (value >= limit->least && !(limit->aboveLeast && value == limit->least) && value <= limit->most);
}

}  // namespace

Settings::Settings(std::filesystem::path path) : file(std::move(path)) {
  if (std::error_code unknown; !std::filesystem::exists(file, unknown)) return;
  try {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("it cannot be opened");
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    // The whole text is read before the first Set, so a file that cannot be parsed leaves every
    // setting unset.
    for (auto& [key, value] : ReadSettingsText(text)) Set(key, value);
  } catch (const std::exception& failure) {
    Log::Error("{0} is ignored: {1}", file.string(), failure.what());
  }
}

// Flattens maps into dotted keys: "store" with {"timeout": 5} sets "store.timeout" and leaves the
// other "store" keys alone. A null removes the key and all below it, also when it comes as a
// member of a map.
void Settings::Set(std::string_view key, const Json& value) {
  // The dot keeps neighbours apart: removing "store" must not touch a key such as "storefront".
  const std::string prefix = fmt::format("{}.", key);
  // A new value deserves a new message if it is wrong too.
  rejectedKeys.erase(std::string(key));
  if (value.is_null()) {
    values.erase(std::string(key));
    // The keys below it lie together, just after the prefix.
    const auto first = values.lower_bound(prefix);
    values.erase(
        first, std::find_if(first, values.end(), [&](const auto& entry) { return !entry.first.starts_with(prefix); }));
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

// Only the group's own prefix is cut, so deeper keys stay dotted: "device" gives "safe_area.top".
// The values are not validated.
Json Settings::Group(std::string_view group) const {
  const std::string prefix = fmt::format("{}.", group);
  Json members = Json::object();
  for (const auto& [key, value] : values) {
    if (key.starts_with(prefix)) members[key.substr(prefix.size())] = value;
  }
  return members;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const Json* value = FindValid(key, "true or false", fallback, [](const Json& json) { return json.is_boolean(); });
  return value ? value->get<bool>() : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const Json* value = FindNumber(key, "a whole number", fallback, [](const Json& json) {
    // Compares as a double before the conversion to int, which could not hold a larger number. A
    // value written as 5.0 is refused, as JSON counts it as a float.
    return json.is_number_integer() && std::abs(json.get<double>()) <= INT_MAX;
  });
  return value ? value->get<int>() : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  // Some are read every frame, and most are not set.
  if (!Find(key)) return fallback;
  const Json* value = FindNumber(key, "a number", fallback, [](const Json& json) {
    return json.is_number() && std::abs(json.get<double>()) <= INT_MAX;
  });
  return value ? value->get<float>() : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const Json* value = FindValid(key, "a text", fallback, [](const Json& json) { return json.is_string(); });
  return value ? value->get<std::string>() : std::string(fallback);
}

std::vector<std::string> Settings::GetStrings(std::string_view key, std::vector<std::string> fallback) const {
  const Json* value = FindValid(key, "a list of texts", fallback, [](const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), [](const Json& item) { return item.is_string(); });
  });
  return value ? value->get<std::vector<std::string>>() : fallback;
}

// Gives an index into `choices`, which must not be empty because its first entry is the fallback.
// Of "a" and "b", "b" gives 1, while "c" is logged and gives 0.
size_t Settings::GetChoice(std::string_view key, const std::vector<std::string_view>& choices) const {
  const auto found = std::ranges::find(choices, GetString(key, choices.front()));
  if (found != choices.end()) return found - choices.begin();
  Reject(key, fmt::format("one of {}", fmt::join(choices, ", ")), choices.front());
  return 0;
}

// Gives null both for an unset key and for a refused value, and only the second is logged. The
// pointer leads into the map, so it must not be kept across a Set.
const Json* Settings::FindValid(std::string_view key, std::string_view expected, const Json& fallback,
                                bool (*valid)(const Json&)) const {
  const Json* value = Find(key);
  if (!value || valid(*value)) return value;
  Reject(key, expected, fallback);
  return nullptr;
}

const Json* Settings::FindNumber(std::string_view key, std::string_view expected, const Json& fallback,
                                 bool (*valid)(const Json&)) const {
  const Json* value = FindValid(key, expected, fallback, valid);
  if (!value) return value;
  const Limit* limit = LimitOf(key);
  if (Within(limit, value->get<double>())) return value;
  // The limit exists here, since Within accepts everything without one.
  Reject(key, Describe(*limit), fallback);
  return nullptr;
}

void Settings::Reject(std::string_view key, std::string_view expected, const Json& fallback) const {
  // Getters may run every frame, so a key is logged once and then stays quiet until Set changes
  // it.
  if (rejectedKeys.emplace(key).second) {
    Log::Error("{0}: \"{1}\" must be {2}, so {3} is used.", file.string(), key, expected,
               fallback.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

}  // namespace pellor
