#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

/// Makes a struct readable as a data table, or as a row of one. Each field takes the JSON member of its own name and
/// keeps its default without one. Fields are numbers, flags, texts, enumerators (by number or name), other such structs
/// and vectors of any of these.
#define TABLE_FIELDS(...) \
  void ReadFields(const Json& json) { detail::ReadTableFields(json, #__VA_ARGS__, __VA_ARGS__); }

namespace pellor::detail {

template <class T>
void ReadTableValue(const Json& json, T& value) {
  if constexpr (requires { value.ReadFields(json); }) {
    value.ReadFields(json);
  } else if constexpr (requires { value.emplace_back(); }) {
    for (const Json& item : json.get_ref<const Json::array_t&>()) ReadTableValue(item, value.emplace_back());
  } else if constexpr (std::is_enum_v<T>) {
    const auto parsed = json.is_string() ? ParseEnum<T>(json.get<std::string>()) : static_cast<T>(json.get<int>());
    if (!parsed) throw std::invalid_argument("unknown name " + json.dump());
    value = *parsed;
  } else {
    json.get_to(value);
  }
}

template <class... Field>
void ReadTableFields(const Json& json, std::string_view names, Field&... fields) {
  if (!json.is_object()) throw std::invalid_argument("expected an object, not " + std::string(json.type_name()));
  const auto readNext = [&](auto& field) {
    const size_t comma = names.find(',');
    const auto member = json.find(Trim(names.substr(0, comma)));
    names.remove_prefix(comma + 1);
    if (member != json.end() && !member->is_null()) ReadTableValue(*member, field);
  };
  (readNext(fields), ...);
}

/// A table whose rows are looked up by id is refused when two rows share one: a message names the id, where a lookup
/// would quietly answer with only one of the two rows.
template <class Row>
void RefuseRepeatedIds(const std::vector<Row>& rows) {
  for (auto row = rows.begin(); row != rows.end(); ++row) {
    if (std::any_of(rows.begin(), row, [&](const Row& earlier) { return earlier.ID == row->ID; }))
      throw std::invalid_argument("the ID " + std::to_string(row->ID) + " is repeated");
  }
}

}  // namespace pellor::detail
