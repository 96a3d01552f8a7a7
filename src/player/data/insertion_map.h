#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pellor {

/// A small dictionary that keeps its entries in the order they were first added, which is how records store them.
template <class Key, class Value>
class InsertionMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using Entry = std::pair<Key, Value>;

  InsertionMap() = default;
  InsertionMap(std::initializer_list<Entry> entries) : entries(entries) {}

  /// Adds the entry if there is none, which ends every reference to the others.
  Value& operator[](const Key& key) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found != entries.end() ? found->second : entries.emplace_back(key, Value()).second;
  }
  bool Contains(const Key& key) const { return std::ranges::find(entries, key, &Entry::first) != entries.end(); }
  Value Get(const Key& key, Value fallback = {}) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found != entries.end() ? found->second : fallback;
  }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  void clear() { entries.clear(); }
  bool operator==(const InsertionMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace pellor
