#pragma once

#include <any>
#include <vector>

namespace pellor {

/// A list of values of any kind.
struct StoreData {
  template <class... Values>
  static StoreData Create(Values... values) {
    return {{std::any(std::move(values))...}};
  }
  void Add(std::any value) { Data.push_back(std::move(value)); }
  void Clear() { Data.clear(); }

  std::vector<std::any> Data;
};

}  // namespace pellor
