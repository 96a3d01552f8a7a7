#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "platform/time/date_time.h"
#include "player/data/insertion_map.h"

/// Names the members of a record that are saved, in their stored order; the others live in memory only. Members are
/// flags, numbers, texts, enumerators, `DateTime`s, other records, and `std::optional`s (null when empty),
/// `std::vector`s and `InsertionMap`s of these. Names and order are the file format: every later version must read
/// them.
#define SAVED_MEMBERS(...)                                      \
  static constexpr std::string_view kSavedNames = #__VA_ARGS__; \
  auto SavedMembers() { return std::tie(__VA_ARGS__); }         \
  auto SavedMembers() const { return std::tie(__VA_ARGS__); }

/// The stored text of a record.
namespace pellor::RecordFormat {

/// The members that could not be read.
using Faults = std::vector<std::string>;

namespace detail {

template <class T>
concept Record = requires {
  T::kSavedNames;
};
template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(T value) {
  value.emplace_back();
};

Json WriteFloat(float value);
std::string Indented(const Json& json);

/// Each is false, and changes nothing, for a value of another type.
bool ReadPlain(const Json& json, bool& value);
bool ReadPlain(const Json& json, int& value);
bool ReadPlain(const Json& json, int64_t& value);
bool ReadPlain(const Json& json, float& value);
bool ReadPlain(const Json& json, double& value);
bool ReadPlain(const Json& json, std::string& value);
bool ReadPlain(const Json& json, DateTime& value);

template <class T, class Visitor>
void ForEachMember(T& record, Visitor visit) {
  const std::vector<std::string_view> names = Split(T::kSavedNames, ',');
  auto name = names.begin();
  std::apply([&](auto&... member) { (visit(Trim(*name++), member), ...); }, record.SavedMembers());
}

template <class Key>
std::string WriteKey(Key key) {
  if constexpr (std::is_enum_v<Key>) {
    if (!EnumName(key).empty()) return std::string(EnumName(key));
  }
  return std::to_string(static_cast<int>(key));
}

template <class Key>
std::optional<Key> ReadKey(std::string_view name) {
  if (const auto number = ParseNumber<int>(name)) return static_cast<Key>(*number);
  if constexpr (std::is_enum_v<Key>) return ParseEnum<Key>(name);
  return std::nullopt;
}

template <class T>
Json Write(const T& value) {
  if constexpr (Record<T>) {
    Json json = Json::object();
    ForEachMember(value, [&](std::string_view name, const auto& member) { json[name] = Write(member); });
    return json;
  } else if constexpr (Dictionary<T>) {
    Json json = Json::object();
    for (const auto& [key, entry] : value) json[WriteKey(key)] = Write(entry);
    return json;
  } else if constexpr (List<T>) {
    Json json = Json::array();
    for (const typename T::value_type& item : value) json.push_back(Write(item));
    return json;
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return value.ToIso();
  } else if constexpr (std::is_same_v<T, float>) {
    return WriteFloat(value);
  } else {
    return value;
  }
}

/// False when `json` is not a `T` at all. Faults further in are noted, and those parts keep their defaults.
template <class T>
bool Read(const Json& json, T& value, Faults& faults) {
  if constexpr (Record<T>) {
    if (!json.is_object()) return false;
    ForEachMember(value, [&](std::string_view name, auto& member) {
      const auto stored = json.find(name);
      if (stored != json.end() && !Read(*stored, member, faults)) faults.emplace_back(name);
    });
  } else if constexpr (Dictionary<T>) {
    if (!json.is_object()) return false;
    for (const auto& [name, stored] : json.items()) {
      const auto key = ReadKey<typename T::key_type>(name);
      if (!key || !Read(stored, value[*key], faults)) faults.push_back(name);
    }
  } else if constexpr (List<T>) {
    if (!json.is_array()) return false;
    value.clear();
    for (const Json& stored : json) {
      if (typename T::value_type item{}; Read(stored, item, faults)) value.push_back(std::move(item));
    }
    return value.size() == json.size();
  } else if constexpr (Optional<T>) {
    auto present = value.value_or(typename T::value_type());
    if (!json.is_null() && !Read(json, present, faults)) return false;
    value = json.is_null() ? T() : T(std::move(present));
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (!ReadPlain(json, number)) return false;
    value = static_cast<T>(number);
  } else {
    return ReadPlain(json, value);
  }
  return true;
}

}  // namespace detail

template <class T>
std::string Serialize(const T& record) {
  return detail::Indented(detail::Write(record));
}

/// Reads the text over the defaults. An empty text, or null, is a new record.
template <class T>
T Deserialize(std::string_view text, Faults& faults) {
  T record{};
  const Json json = Trim(text).empty() ? Json() : Json::parse(text, nullptr, false);
  if (!json.is_null() && !detail::Read(json, record, faults)) faults.emplace_back("the record");
  return record;
}

}  // namespace pellor::RecordFormat
