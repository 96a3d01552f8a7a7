/*
 * Gives lists, queues and maps short helpers that mostly answer bad indexes and absent keys with a
 * default value instead of failing. The functions hold no state: they change the container passed
 * in or return a copy. The typed map getters and Increase build on the map's Get, so an absent key
 * reads as zero or false for them too. Combine is the strict one and throws on a key that is
 * already there.
 */
#pragma once

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

/// Forgiving operations on lists, queues and maps.
namespace pellor::CollectionHelper {

/// Replaces the first element that matches, or appends.
template <class T, class Match>
std::vector<T>& Merge(std::vector<T>& list, T data, Match match) {
  // Appending makes an empty element first and then assigns to it, so T needs a default
  // constructor.
  const auto place = std::ranges::find_if(list, match);
  (place == list.end() ? list.emplace_back() : *place) = std::move(data);
  return list;
}

template <class T, class Match>
bool Has(const std::vector<T>& list, Match match) {
  return std::ranges::any_of(list, match);
}

/// Appends unless an equal element is there.
template <class T>
void Renew(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

template <class T>
T Get(const std::vector<T>& list, int index) {
  // A stored default and a bad index give the same answer.
  return index >= 0 && index < std::ssize(list) ? list[index] : T();
}

/// Pads the list as far as `index`. With `isUnique`, first blanks the value's earlier place.
template <class T>
void Set(std::vector<T>& list, int index, const T& value, const T& blank, bool isUnique) {
  // This comes before the index check, so a negative index with `isUnique` just blanks the value.
  // Setting a at index 4 of [a, b] gives [blank, b, blank, blank, a].
  if (const auto earlier = std::ranges::find(list, value); isUnique && earlier != list.end()) *earlier = blank;
  if (index < 0) return;
  if (index >= std::ssize(list)) list.resize(index + 1, blank);
  list[index] = value;
}

template <class T>
std::vector<T>& Initialize(std::vector<T>& list, int maxSlot) {
  // The old elements are dropped, and a negative size gives an empty list.
  return list = std::vector<T>(std::max(maxSlot, 0));
}

template <class T>
std::vector<T> TryGetRange(const std::vector<T>& list, int index, int count) {
  // The start is clamped first, and the count then to what is left. Of 5 elements, index 3 with
  // count 10 gives the last two, and index -2 with count 3 gives the first three.
  const auto first = list.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(list));
  return {first, first + std::clamp<ptrdiff_t>(count, 0, list.end() - first)};
}

/// The elements that are not null.
template <class T>
std::vector<T> Filter(std::vector<T> list) {
  std::erase_if(list, [](const T& element) { return !element; });
  return list;
}

/// `Filter`, leaving the list empty.
template <class T>
std::vector<T> Load(std::vector<T>& list) {
  return Filter(std::exchange(list, {}));
}

template <class T>
void Enqueue(std::queue<T>& queue, T value, int maxSize) {
  queue.push(std::move(value));
  // At most one element leaves per call, the oldest. With a maximum of 0 a value put into an empty
  // queue goes straight out again.
  if (std::ssize(queue) > maxSize) queue.pop();
}

template <class K, class V>
void Add(std::map<K, std::vector<V>>& lists, const K& key, const V& value, bool isUniqueItem) {
  isUniqueItem ? Renew(lists[key], value) : lists[key].push_back(value);
}

/// A key whose list runs empty goes too.
template <class K, class V, class Match>
void Remove(std::map<K, std::vector<V>>& lists, const K& key, Match match) {
  // An absent key gets an empty list here, which the next line erases again, so the map ends up
  // unchanged.
  std::erase_if(lists[key], match);
  if (lists[key].empty()) lists.erase(key);
}

template <class K, class V>
void Combine(std::map<K, V>& map, const std::map<K, V>& additions) {
  for (const auto& entry : additions) {
    // Entries go in by key order, and those before the clash stay: adding keys 1, 2 and 3 to a map
    // that holds 2 inserts 1 and then throws.
    if (!map.insert(entry).second) throw std::invalid_argument("The key is already in the map");
  }
}

template <class K, class V>
V Get(const std::map<K, V>& map, const K& key, V fallback = V()) {
  // Unlike operator[], this does not insert an absent key, so it works on a const map.
  return map.contains(key) ? map.at(key) : fallback;
}
template <class K, class V>
bool GetBool(const std::map<K, V>& map, const K& key) {
  return static_cast<bool>(Get(map, key));
}
template <class K, class V>
int GetInt(const std::map<K, V>& map, const K& key) {
  return static_cast<int>(Get(map, key));
}
template <class K, class V>
double GetDouble(const std::map<K, V>& map, const K& key) {
  return static_cast<double>(Get(map, key));
}

template <class K, class V>
void Increase(std::map<K, V>& map, const K& key, int amount) {
  // An absent key counts from 0, so increasing it by 5 stores 5.
  map[key] = static_cast<V>(GetInt(map, key) + amount);
}
template <class K, class V>
void Set(std::map<K, V>& map, const K& key, V value) {
  map.insert_or_assign(key, std::move(value));
}
template <class K, class V>
void Renew(std::map<K, V>& map, const K& key, V value) {
  // Overwrites an existing value, whereas the list's Renew leaves an equal element alone.
  Set(map, key, std::move(value));
}
template <class K, class V>
void TryRemove(std::map<K, V>& map, const K& key) {
  map.erase(key);
}

}  // namespace pellor::CollectionHelper

namespace pellor::CollectionExtension {

/// Never draws the last index, so it is not a fair shuffle: `Random::Shuffle` is.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
  // Seeding a generator of its own takes one draw from the shared one, however long the list is.
  Random random(Random::Shared().Next());
  for (T& element : list) std::swap(element, list[random.Range(0, static_cast<int>(list.size()) - 1)]);
  return list;
}

}  // namespace pellor::CollectionExtension
