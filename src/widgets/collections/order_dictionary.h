/*
 * Pairs a vector of keys, which holds the order, with a map that holds the values. Both must
 * contain the same keys, so Add and Remove change them together. Writing through operator[]
 * changes a value but not its key's place.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pellor {

/// A small map that remembers the order in which its keys came.
template <class K, class V>
class OrderDictionary {
 public:
  OrderDictionary() = default;
  explicit OrderDictionary(std::map<K, V> entries) : values(std::move(entries)) {
    // Keys from a map come in sorted order, so 5 and 2 are listed as 2, 5.
    for (const auto& [key, value] : values) keys.push_back(key);
  }

  const std::vector<K>& Keys() const { return keys; }
  bool ContainsKey(const K& key) const { return values.contains(key); }
  /// Throws for a key that is not there.
  V& operator[](const K& key) { return values.at(key); }
  const V& operator[](const K& key) const { return values.at(key); }

  void Add(const K& key, V value) {
    // Checked before either container changes, so a refused key leaves both as they were.
    if (ContainsKey(key)) throw std::invalid_argument(fmt::format("OrderDictionary Contain Key:{0}", key));
    keys.push_back(key);
    values.emplace(key, std::move(value));
  }
  // Taken by value because the caller may pass an element of Keys(), which the first erase would
  // shift or destroy before the second reads it.
  void Remove(K key) {
    std::erase(keys, key);
    values.erase(key);
  }
  void Clear() { *this = {}; }

  std::vector<std::pair<K, V>> ToDictionary() const {
    std::vector<std::pair<K, V>> entries;
    for (const K& key : keys) entries.emplace_back(key, values.at(key));
    return entries;
  }
  K GetLastKey() const { return keys.empty() ? K() : keys.back(); }
  V GetLastValue() const { return keys.empty() ? V() : values.at(keys.back()); }

 private:
  std::vector<K> keys;
  std::map<K, V> values;
};

}  // namespace pellor
