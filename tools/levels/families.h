#pragma once

#include <string_view>
#include <vector>

namespace pellor {

/// An outline that many levels are built on: the bottom layer, from the top row down, with '#' for a tile.
struct Family {
  std::string_view name;
  std::vector<std::string_view> rows;

  int Area() const;
};

/// The first is the plain square of the first level.
const std::vector<Family>& Families();

}  // namespace pellor
