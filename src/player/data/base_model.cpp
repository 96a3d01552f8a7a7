/*
 * Gives models typed access to the preference store and keeps records that did not read. Numbers,
 * flags and dates become texts, and their setters all end in the one for strings, which also asks
 * for the flush. Getters fall back to a default when the stored value does not serve.
 */
#include "player/data/base_model.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/constant.h"
#include "platform/storage/preferences.h"

namespace pellor {
namespace {

// Neither is 0, which GetBool reads for a key that is absent, so a stored false is told from no
// value.
constexpr int kStoredFalse = 1, kStoredTrue = 2;

}  // namespace

void LocalModel::SetAside(std::string_view text, const RecordFormat::Faults& faults,
                          const std::optional<std::string>& restored) const {
  std::string key;
  // Takes the first number that is free or already holds this very text, so reading the same
  // record again uses no second key. A free key passes because the fallback is the text itself.
  for (int number = 1; key.empty() || GetString(key, text) != text; ++number) {
    key = fmt::format("{}.Unreadable{}", prefName, number);
  }
  SetString(key, text);
  // Without a restored record the unreadable text also stays under its own key until the next
  // save.
  if (restored) SetString(prefName, *restored);
  Log::Error("{0}: cannot read {1}, so {2} used. The text is kept under {3}.", prefName, fmt::join(faults, ", "),
             restored ? "the last good copy's record is" : "defaults are", key);
}

std::optional<std::string> LocalModel::TextInCopy() const { return Preferences::Instance().GetFromCopy(prefName); }

bool LocalModel::HasKey(std::string_view name) { return Preferences::Instance().HasKey(name); }
void LocalModel::DeleteKey(std::string_view name) { Preferences::Instance().DeleteKey(name); }

std::string LocalModel::GetString(std::string_view name, std::string_view defaultValue) {
  return Preferences::Instance().GetString(name, defaultValue);
}

void LocalModel::SetString(std::string_view name, std::string_view value) {
  Preferences::Instance().SetString(name, value);
  Preferences::Instance().Flush();
}

bool LocalModel::GetBool(std::string_view name, bool defaultValue) {
  const int stored = GetInt(name, 0);
  // A number other than the two stored ones gives the default.
  return stored == kStoredTrue || (stored != kStoredFalse && defaultValue);
}

void LocalModel::SetBool(std::string_view name, bool value) { SetInt(name, value ? kStoredTrue : kStoredFalse); }

int LocalModel::GetInt(std::string_view name, int defaultValue) {
  return Preferences::Instance().GetInt(name, defaultValue);
}

void LocalModel::SetInt(std::string_view name, int value) { SetString(name, fmt::to_string(value)); }

float LocalModel::GetFloat(std::string_view name, float defaultValue) {
  return Preferences::Instance().GetFloat(name, defaultValue);
}

void LocalModel::SetFloat(std::string_view name, float value) { SetString(name, fmt::to_string(value)); }

DateTime LocalModel::GetDateTime(std::string_view name) {
  // A text that does not fit the format reads as 0001-01-01.
  return DateTime::ParseExact(GetString(name), Constant::GameConfig::DefaultDateTimeFormet).value_or(DateTime());
}

void LocalModel::SetDateTime(std::string_view name, DateTime value) {
  SetString(name, value.ToString(Constant::GameConfig::DefaultDateTimeFormet));
}

}  // namespace pellor
