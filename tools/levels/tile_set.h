/*
 * Packs the numbers 0 to 255 into four 64-bit words, so that union, intersection and comparison
 * take one short pass over the words. Nothing checks the range, so callers must keep their numbers
 * below kCapacity.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace pellor {

/// A set of tile numbers, cheap enough to copy and intersect millions of times.
class TileSet {
 public:
  static constexpr int kCapacity = 256;

  // The one must be 64 bits wide, as the shift can reach 63. Adding 70 sets bit 6 of word 1.
  void Add(int tile) { words[tile / 64] |= uint64_t{1} << tile % 64; }
  void Remove(int tile) { words[tile / 64] &= ~(uint64_t{1} << tile % 64); }
  bool IsEmpty() const { return *this == TileSet(); }
  int Count() const {
    int count = 0;
    for (uint64_t word : words) count += word ? std::popcount(word) : 0;
    return count;
  }
  /// The set must not be empty.
  int First() const {
    int word = 0;
    while (!words[word]) ++word;
    return word * 64 + std::countr_zero(words[word]);
  }
  /// In ascending order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (int word = 0; word < kWords; ++word) {
      // Each round clears the lowest set bit of a copy, so the visitor is called once per member.
      for (uint64_t bits = words[word]; bits; bits &= bits - 1) visit(word * 64 + std::countr_zero(bits));
    }
  }

  friend TileSet operator&(TileSet left, const TileSet& right) {
    for (int word = 0; word < kWords; ++word) left.words[word] &= right.words[word];
    return left;
  }
  TileSet& operator|=(const TileSet& other) {
    for (int word = 0; word < kWords; ++word) words[word] |= other.words[word];
    return *this;
  }
  bool operator==(const TileSet&) const = default;

 private:
  static constexpr int kWords = kCapacity / 64;

  std::array<uint64_t, kWords> words{};
};

}  // namespace pellor
