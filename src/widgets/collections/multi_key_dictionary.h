#pragma once

#include <map>
#include <optional>

namespace pellor {

/// A map of maps. A first key is entered through the outer map; `Get` and `Add` throw for one that was not.
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
 public:
  std::optional<V> IsContain(const K1& key1, const K2& key2) const {
    if (!this->contains(key1) || !this->at(key1).contains(key2)) return std::nullopt;
    return this->at(key1).at(key2);
  }
  V Get(const K1& key1, const K2& key2) const { return this->at(key1).contains(key2) ? this->at(key1).at(key2) : V(); }
  void Add(const K1& key1, const K2& key2, V value) { this->at(key1).emplace(key2, std::move(value)); }
};

}  // namespace pellor
