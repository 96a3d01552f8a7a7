#include "bake/drawn_parts.h"

#include <algorithm>
#include <map>

namespace pellor::bake {
namespace {

/// In pixels.
constexpr int64_t kLeastSaving = 128 * 128;

/// Counts the pixels that are not clear in any rectangle at once.
class ColourCounts {
 public:
  explicit ColourCounts(const Raster& raster)
      : width(raster.width), height(raster.height), sums(static_cast<size_t>(width + 1) * (height + 1)) {
    for (int y = 0; y < height; ++y) {
      int row = 0;
      for (int x = 0; x < width; ++x) {
        row += (raster.pixels[static_cast<size_t>(y) * width + x] >> 24) != 0;
        At(x + 1, y + 1) = At(x + 1, y) + row;
      }
    }
  }

  /// Within left <= x < right and top <= y < bottom, cut to the picture.
  int In(int left, int top, int right, int bottom) const {
    left = std::clamp(left, 0, width), right = std::clamp(right, 0, width);
    top = std::clamp(top, 0, height), bottom = std::clamp(bottom, 0, height);
    if (left >= right || top >= bottom) return 0;
    return At(right, bottom) - At(left, bottom) - At(right, top) + At(left, top);
  }

 private:
  int& At(int x, int y) { return sums[static_cast<size_t>(y) * (width + 1) + x]; }
  int At(int x, int y) const { return sums[static_cast<size_t>(y) * (width + 1) + x]; }

  int width, height;
  std::vector<int> sums;
};

/// Runs of drawn cells in each row, stacked where rows repeat them.
std::vector<std::array<int, 4>> CellRectangles(const ColourCounts& counts, int width, int height, int cell,
                                               int margin) {
  std::vector<std::array<int, 4>> found;
  // Open rectangles by their first and last cell, with the row where each began.
  std::map<std::pair<int, int>, int> open;
  const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
  const auto close = [&](const std::pair<int, int>& run, int firstRow, int endRow) {
    found.push_back({run.first * cell, firstRow * cell, std::min(run.second * cell, width) - run.first * cell,
                     std::min(endRow * cell, height) - firstRow * cell});
  };
  for (int row = 0; row <= rows; ++row) {
    std::map<std::pair<int, int>, int> next;
    for (int column = 0; row < rows && column < columns;) {
      const auto drawn = [&](int at) {
        return counts.In(at * cell - margin, row * cell - margin, (at + 1) * cell + margin, (row + 1) * cell + margin) >
               0;
      };
      if (!drawn(column)) {
        ++column;
        continue;
      }
      int end = column + 1;
      while (end < columns && drawn(end)) ++end;
      const std::pair run{column, end};
      const auto continued = open.find(run);
      next[run] = continued == open.end() ? row : continued->second;
      column = end;
    }
    for (const auto& [run, firstRow] : open) {
      if (!next.contains(run)) close(run, firstRow, row);
    }
    open = std::move(next);
  }
  return found;
}

/// Cuts a rectangle down to the pixels within the margin of colour.
std::array<int, 4> Tightened(const ColourCounts& counts, std::array<int, 4> part, int margin) {
  const auto [left, top, width, height] = part;
  const auto within = [&](int x0, int y0, int x1, int y1) {
    return counts.In(x0 - margin, y0 - margin, x1 + margin, y1 + margin) > 0;
  };
  int x0 = left, x1 = left + width, y0 = top, y1 = top + height;
  while (x0 < x1 && !within(x0, y0, x0 + 1, y1)) ++x0;
  while (x1 > x0 && !within(x1 - 1, y0, x1, y1)) --x1;
  while (y0 < y1 && !within(x0, y0, x1, y0 + 1)) ++y0;
  while (y1 > y0 && !within(x0, y1 - 1, x1, y1)) --y1;
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

DrawnParts FindDrawnParts(const Raster& raster, int cell, int margin, size_t mostParts) {
  DrawnParts drawn;
  drawn.opaque = std::ranges::all_of(raster.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
  if (drawn.opaque) {
    drawn.parts = {{0, 0, raster.width, raster.height}};
    return drawn;
  }
  const ColourCounts counts(raster);
  for (;; cell *= 2) {
    drawn.parts = CellRectangles(counts, raster.width, raster.height, cell, margin);
    if (drawn.parts.size() <= mostParts) break;
  }
  for (auto& part : drawn.parts) part = Tightened(counts, part, margin);
  std::erase_if(drawn.parts, [](const auto& part) { return part[2] <= 0 || part[3] <= 0; });
  // Each part is a quad for the processor to make every frame; it has to save the graphics chip enough for that.
  const auto area = [](const std::array<int, 4>& part) { return static_cast<int64_t>(part[2]) * part[3]; };
  const std::array<int, 4> around = Tightened(counts, {0, 0, raster.width, raster.height}, margin);
  int64_t inParts = 0;
  for (const auto& part : drawn.parts) inParts += area(part);
  if (drawn.parts.size() > 1 && (area(around) - inParts < kLeastSaving || inParts > area(around) * 4 / 5)) {
    drawn.parts = {around};
  }
  return drawn;
}

}  // namespace pellor::bake
