#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace pellor {

/// A small seeded generator (PCG) that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0);

  /// The run's generator, seeded when the engine starts.
  static Random& Shared();

  uint32_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();

  template <class Container>
  void Shuffle(Container& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Range(0, last + 1)]);
    }
  }
  /// One of the items, which must not be empty.
  template <class Container>
  const auto& Pick(const Container& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

 private:
  uint64_t state;
};

}  // namespace pellor
