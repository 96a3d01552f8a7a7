/*
 * Serves remote configuration from the local settings, with installed defaults behind them. Find
 * picks the value, GetString turns it into text, and the other getters parse that text, so a
 * string "5" and a number 5 read alike. Settings are consulted only after a successful fetch.
 */
#include "platform/cloud/desktop_remote_config.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/action.h"
#include "engine/core/strings.h"
#include "platform/settings.h"
#include "platform/stand_in/behaviour.h"

namespace pellor {
namespace {

template <class Number>
Number ToNumber(const std::string& text) {
  if (text.empty()) return 0;
  const auto number = ParseNumber<Number>(text);
  if (!number || !std::isfinite(*number)) throw std::runtime_error(fmt::format("'{}' is no such number.", text));
  return *number;
}

}  // namespace

void DesktopRemoteConfig::SetDefaults(Owner owner, Json values, OutcomeCallback done) {
  AnswerAsSet(owner, "remote_config.defaults", Reach::Local, [this, values, done](const Outcome& outcome) {
    if (!outcome.Done()) return Invoke(done, outcome);
    // A success replaces the whole set, so keys absent from the new values disappear, and anything
    // but an object leaves none.
    defaults.clear();
    if (values.is_object()) {
      for (const auto& [key, value] : values.items()) defaults.emplace(key, value);
    }
    Invoke(done, outcome);
  });
}

void DesktopRemoteConfig::FetchAndActivate(Owner owner, OutcomeCallback done) {
  AnswerAsSet(owner, "remote_config.fetch", Reach::Remote, [this, done](const Outcome& outcome) {
    // A failed later fetch does not switch the remote values off again.
    activated |= outcome.Done();
    Invoke(done, outcome);
  });
}

bool DesktopRemoteConfig::GetBool(std::string_view key) const {
  const std::string text = GetString(key);
  if (text == "true" || text == "1") return true;
  // Exact spellings only: "True" or 2 throws, while a missing key is false.
  if (text == "false" || text == "0" || text.empty()) return false;
  throw std::runtime_error(fmt::format("'{}' is neither true nor false.", text));
}

int64_t DesktopRemoteConfig::GetLong(std::string_view key) const { return ToNumber<int64_t>(GetString(key)); }
double DesktopRemoteConfig::GetDouble(std::string_view key) const { return ToNumber<double>(GetString(key)); }

std::string DesktopRemoteConfig::GetString(std::string_view key) const {
  const Json* value = Find(key);
  if (!value) return {};
  // Screens read flags and limits every frame, and `dump` allocates.
  if (value->is_boolean()) return fmt::to_string(value->get<bool>());
  // Unsigned goes first because is_number_integer also holds for unsigned values, and those above
  // the int64_t range would turn negative.
  if (value->is_number_unsigned()) return fmt::to_string(value->get<uint64_t>());
  if (value->is_number_integer()) return fmt::to_string(value->get<int64_t>());
  return value->is_string() ? value->get<std::string>() : value->dump();
}

// The pointer refers into the settings or `defaults`, so use it before either changes.
const Json* DesktopRemoteConfig::Find(std::string_view key) const {
  fmt::memory_buffer setting;
  fmt::format_to(std::back_inserter(setting), "remote.{}", key);
  const Json* fetched = activated ? Settings::Instance().Find({setting.data(), setting.size()}) : nullptr;
  if (fetched) return fetched;
  const auto installed = defaults.find(key);
  return installed != defaults.end() ? &installed->second : nullptr;
}

}  // namespace pellor
