#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

/// Which cells of which layers hold a tile, and the code of each.
namespace pellor {

/// The codes of cells whose kind is dealt at random: the way the tile's pile leans.
enum class TileMoveDirectionType { Up = -3, Down = -2, Left = -1, Right = 0, None = 1 };

/// Codes from here on are tile kinds.
inline constexpr int kFirstTileKind = 2;

constexpr bool IsRandomCode(int code) {
  return code >= static_cast<int>(TileMoveDirectionType::Up) && code < kFirstTileKind;
}

/// Cell to code, in the order the cells were added: a level file's order is the order its tiles are dealt and built.
class CellMap {
 public:
  using value_type = std::pair<int, int>;

  CellMap() = default;
  CellMap(std::initializer_list<value_type> cells) {
    for (const auto& [cell, code] : cells) (*this)[cell] = code;
  }

  /// Adds the cell at the end when it is new.
  int& operator[](int cell) {
    const auto [place, added] = places.try_emplace(cell, entries.size());
    if (added) entries.emplace_back(cell, 0);
    return entries[place->second].second;
  }
  bool contains(int cell) const { return places.contains(cell); }
  size_t erase(int cell) {
    const auto found = places.find(cell);
    if (found == places.end()) return 0;
    const size_t gone = found->second;
    places.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(gone));
    for (auto& [other, place] : places) place -= place > gone;
    return 1;
  }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const CellMap& other) const { return entries == other.entries; }

 private:
  std::vector<value_type> entries;
  std::map<int, size_t> places;
};
/// Layer to cell to the code it had before the kinds were dealt.
using DirectionMap = std::map<int, std::map<int, TileMoveDirectionType>>;

/// Layer number to cells, in the order the layers were added: that order draws, while the numbers cover.
class LayerMap {
 public:
  using Entry = std::pair<int, CellMap>;

  LayerMap() = default;
  LayerMap(std::initializer_list<Entry> entries) : entries(entries) {}

  /// Adds an empty layer at the end when there is none of that number.
  CellMap& operator[](int layer) {
    const auto found = std::ranges::find(entries, layer, &Entry::first);
    return found != entries.end() ? found->second : entries.emplace_back(layer, CellMap()).second;
  }
  bool Holds(int layer, int cell) const {
    const auto found = std::ranges::find(entries, layer, &Entry::first);
    return found != entries.end() && found->second.contains(cell);
  }
  /// Drops empty layers from the end.
  void Trim() {
    while (!entries.empty() && entries.back().second.empty()) entries.pop_back();
  }
  int CellCount() const {
    size_t count = 0;
    for (const auto& [layer, cells] : entries) count += cells.size();
    return static_cast<int>(count);
  }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const LayerMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace pellor
