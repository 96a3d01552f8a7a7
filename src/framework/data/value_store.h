#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/user_data.h"

namespace pellor {

/// Values of any type by name, in memory only.
class ValueStore {
 public:
  /// `fallback` when nothing of that type is stored under the name.
  template <class T>
  T GetData(std::string_view name, T fallback = {}) const {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second.Or(std::move(fallback));
  }
  void SetData(std::string name, UserData value) { values[std::move(name)] = std::move(value); }
  void Clear() { values.clear(); }

 private:
  std::map<std::string, UserData, std::less<>> values;
};

}  // namespace pellor
