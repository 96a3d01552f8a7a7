#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace pellor {

/// The optional `settings.json` of the data folder: keys, ids, addresses and how each outside service behaves. Keys are
/// dotted, and `{"ads": {"load": "fail"}}` says the same as `{"ads.load": "fail"}`. docs/settings.md lists them.
class Settings {
 public:
  static Settings& Instance();

  /// A file that cannot be read, or nests deeper than any settings do, is reported and left alone, and every setting
  /// keeps its default.
  explicit Settings(std::filesystem::path file);

  /// Changes a setting for this run. Null restores the default.
  void Set(std::string_view key, const Json& value);

  /// Null when not set.
  const Json* Find(std::string_view key) const;
  /// The settings below `group`, by the rest of their keys.
  Json Group(std::string_view group) const;

  /// A value of the wrong type, or a number that makes no sense for its key, is reported once, naming the key, and
  /// gives the fallback.
  bool GetBool(std::string_view key, bool fallback) const;
  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::vector<std::string> GetStrings(std::string_view key, std::vector<std::string> fallback = {}) const;
  /// The position of the value among `choices`; the first is the default.
  size_t GetChoice(std::string_view key, const std::vector<std::string_view>& choices) const;

 private:
  const Json* FindValid(std::string_view key, std::string_view expected, const Json& fallback,
                        bool (*valid)(const Json&)) const;
  /// The same, and within the key's limits.
  const Json* FindNumber(std::string_view key, std::string_view expected, const Json& fallback,
                         bool (*valid)(const Json&)) const;
  void Reject(std::string_view key, std::string_view expected, const Json& fallback) const;

  std::filesystem::path file;
  std::map<std::string, Json, std::less<>> values;
  mutable std::set<std::string, std::less<>> rejectedKeys;
};

}  // namespace pellor
