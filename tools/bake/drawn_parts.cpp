#include "bake/drawn_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

namespace pellor::bake {
namespace {

// What each of these weighs, in what unit, is told in tuning.h.
constexpr int kBins = tuning::kFanSectors;
constexpr int kWidestSector = tuning::kWidestFanSector;
constexpr double kQuadPixels = tuning::kBakedFanQuadPixels;
/// Fans are found for each of these, coarse to fine.
constexpr const std::array<double, 6>& kCloseQuadPixels = tuning::kCloseFanQuadPixels;
constexpr double kMostFanShare = tuning::kMostFanShare;
constexpr double kMostCloseFanShare = tuning::kMostCloseFanShare;
constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
  double x, y;
};
using Polygon = std::vector<Point>;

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

double AreaOf(const Polygon& polygon) {
  double twice = 0;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Point& from = polygon[index];
    const Point& to = polygon[(index + 1) % polygon.size()];
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

/// Keeps the part where a x + b y + c >= 0.
Polygon Cut(const Polygon& polygon, double a, double b, double c) {
  Polygon kept;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Point& from = polygon[index];
    const Point& to = polygon[(index + 1) % polygon.size()];
    const double fromDepth = a * from.x + b * from.y + c, toDepth = a * to.x + b * to.y + c;
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth < 0) != (toDepth < 0) && fromDepth != 0 && toDepth != 0) {
      const double t = fromDepth / (fromDepth - toDepth);
      kept.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
  }
  return kept;
}

/// Keeps what lies within the picture.
Polygon Clipped(Polygon polygon, double width, double height) {
  polygon = Cut(Cut(Cut(Cut(polygon, 1, 0, 0), -1, 0, width), 0, 1, 0), 0, -1, height);
  const auto same = [](const Point& one, const Point& other) {
    return std::abs(one.x - other.x) < 1e-6 && std::abs(one.y - other.y) < 1e-6;
  };
  Polygon distinct;
  for (const Point& point : polygon) {
    if (distinct.empty() || !same(distinct.back(), point)) distinct.push_back(point);
  }
  while (distinct.size() > 1 && same(distinct.front(), distinct.back())) distinct.pop_back();
  return distinct.size() >= 3 ? distinct : Polygon{};
}

/// How far from the centre the colour, with its margin, reaches in each of `kBins` sectors; below 0 where it does not.
std::array<double, kBins> Reaches(const Raster& raster, int margin) {
  std::array<double, kBins> reach;
  reach.fill(-1);
  std::array<Point, kBins> rays;
  for (int bin = 0; bin < kBins; ++bin) rays[bin] = {std::cos(bin * kTurn / kBins), std::sin(bin * kTurn / kBins)};
  const int width = raster.width, height = raster.height;
  const double centreX = width / 2.0, centreY = height / 2.0, sector = kTurn / kBins;
  const auto clear = [&](int x, int y) {
    return x < 0 || x >= width || (raster.pixels[static_cast<size_t>(y) * width + x] >> 24) == 0;
  };
  // The farthest point of the rectangle within the sector.
  const auto reachIn = [&](const Polygon& box, int bin) {
    const Point from = rays[static_cast<size_t>(bin)], to = rays[static_cast<size_t>((bin + 1) % kBins)];
    double farthest = -1;
    for (const Point& corner : Cut(Cut(box, -from.y, from.x, 0), to.y, -to.x, 0)) {
      farthest = std::max(farthest, std::hypot(corner.x, corner.y));
    }
    return farthest;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0, end = 0; x < width; x = end) {
      // A run of pixels along the row, with its margin all round.
      if (clear(x, y)) {
        end = x + 1;
        continue;
      }
      for (end = x + 1; !clear(end, y);) ++end;
      const double left = std::max(x - margin, 0) - centreX, right = std::min(end + margin, width) - centreX;
      const double top = std::max(y - margin, 0) - centreY, bottom = std::min(y + 1 + margin, height) - centreY;
      const Polygon box{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
      int first = 0, last = kBins - 1;
      if (left > 0 || right < 0 || top > 0 || bottom < 0) {
        // Seen from outside it, a rectangle spans less than half a turn, from one corner to another.
        const double middle = std::atan2((top + bottom) / 2, (left + right) / 2);
        double low = 0, high = 0;
        for (const Point& corner : box) {
          const double off = std::remainder(std::atan2(corner.y, corner.x) - middle, kTurn);
          low = std::min(low, off), high = std::max(high, off);
        }
        first = static_cast<int>(std::floor((middle + low) / sector)) - 1;
        last = static_cast<int>(std::floor((middle + high) / sector)) + 1;
      }
      for (int bin = first; bin <= last; ++bin) {
        const int wrapped = (bin % kBins + kBins) % kBins;
        reach[static_cast<size_t>(wrapped)] = std::max(reach[static_cast<size_t>(wrapped)], reachIn(box, wrapped));
      }
    }
  }
  return reach;
}

/// A sector of the turn about the picture's centre, and how far from the centre the colour reaches within it.
struct Sector {
  int first, end;
  double reach;

  double From() const { return first * kTurn / kBins; }
  double To() const { return (end % kBins) * kTurn / kBins; }
  /// How far from the centre its triangle's corners lie along its two sides, so that the chord between them lies
  /// `reach` from the centre.
  double Side() const { return reach / std::cos((end - first) * kTurn / kBins / 2); }
};

/// Where a side of a sector, `distance` from the centre, ends within the picture. Its neighbour across that side
/// works it out alike, so that where the two end together they share the very corner.
Point SideEnd(double angle, double distance, double width, double height) {
  const Point direction{std::cos(angle), std::sin(angle)};
  const double toEdgeX = direction.x == 0 ? distance : width / 2 / std::abs(direction.x);
  const double toEdgeY = direction.y == 0 ? distance : height / 2 / std::abs(direction.y);
  const double along = std::min({distance, toEdgeX, toEdgeY});
  return {width / 2 + along * direction.x, height / 2 + along * direction.y};
}

/// The sector's triangle cut to the picture: the centre, then round from the first side to the second.
Polygon Shape(const Sector& sector, double width, double height) {
  if (sector.reach < 0) return {};
  const auto corner = [&](double angle) {
    return Point{width / 2 + sector.Side() * std::cos(angle), height / 2 + sector.Side() * std::sin(angle)};
  };
  Polygon shape = Clipped({{width / 2, height / 2}, corner(sector.From()), corner(sector.To())}, width, height);
  if (shape.empty()) return shape;
  shape[1] = SideEnd(sector.From(), sector.Side(), width, height);
  shape.back() = SideEnd(sector.To(), sector.Side(), width, height);
  return shape;
}

double CostOf(const Polygon& shape, double quadPixels) {
  return shape.empty() ? 0 : AreaOf(shape) + quadPixels * static_cast<double>((shape.size() - 1) / 2);
}

/// Where the triangle of a neighbour ends short of this one's along a side they share, this one takes that corner too,
/// so that they meet edge to edge rather than leave a hairline between them. The centre then joins only the corners on
/// either side of it, and the rest is split into pieces of at most four corners.
std::vector<Polygon> Pieces(const Sector& sector, const Sector& before, const Sector& after, double width,
                            double height) {
  Polygon shape = Shape(sector, width, height);
  if (shape.empty()) return {};
  const auto shorter = [&](const Sector& neighbour, double angle, const Point& end) -> std::optional<Point> {
    if (neighbour.reach < 0) return std::nullopt;
    const Point meeting = SideEnd(angle, neighbour.Side(), width, height);
    const double centreX = width / 2, centreY = height / 2;
    if (std::hypot(meeting.x - centreX, meeting.y - centreY) >= std::hypot(end.x - centreX, end.y - centreY) - 1e-9)
      return std::nullopt;
    return meeting;
  };
  if (const auto meeting = shorter(after, sector.To(), shape.back())) shape.push_back(*meeting);
  if (const auto meeting = shorter(before, sector.From(), shape[1])) shape.insert(shape.begin() + 1, *meeting);
  std::rotate(shape.begin(), shape.end() - 1, shape.end());
  std::vector<Polygon> pieces;
  for (size_t next = 1; next + 1 < shape.size(); next += 2) {
    Polygon& piece = pieces.emplace_back(Polygon{shape[0], shape[next], shape[next + 1]});
    if (next + 2 < shape.size()) piece.push_back(shape[next + 2]);
  }
  return pieces;
}

/// Starts from a triangle for every sector, and joins neighbours while that saves more than it costs.
std::vector<Polygon> FanAround(const Raster& raster, const std::array<double, kBins>& reach, double quadPixels,
                               double& total) {
  struct Weighed {
    Sector sector;
    double cost;
    /// Of this sector joined with the next, or nothing where they may not be joined.
    double joined = 0;
  };
  const double width = raster.width, height = raster.height;
  std::vector<Weighed> sectors;
  for (int bin = 0; bin < kBins; ++bin) {
    const Sector sector{bin, bin + 1, reach[bin]};
    sectors.push_back({sector, CostOf(Shape(sector, width, height), quadPixels)});
  }
  const auto joined = [&](size_t index) {
    const Sector &one = sectors[index].sector, &next = sectors[index + 1].sector;
    return Sector{one.first, next.end, std::max(one.reach, next.reach)};
  };
  const auto weighJoin = [&](size_t index) {
    if (index + 1 >= sectors.size()) return;
    const Sector both = joined(index);
    sectors[index].joined = both.end - both.first > kWidestSector ? 0 : CostOf(Shape(both, width, height), quadPixels);
  };
  for (size_t index = 0; index < sectors.size(); ++index) weighJoin(index);
  for (;;) {
    double bestGain = 0;
    size_t best = 0;
    for (size_t index = 0; index + 1 < sectors.size(); ++index) {
      const Weighed &one = sectors[index], &next = sectors[index + 1];
      if (one.joined <= 0) continue;
      if (const double gain = one.cost + next.cost - one.joined; gain > bestGain) bestGain = gain, best = index;
    }
    if (bestGain <= 0) break;
    sectors[best] = {joined(best), sectors[best].joined};
    sectors.erase(sectors.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    weighJoin(best);
    if (best > 0) weighJoin(best - 1);
  }
  std::vector<Polygon> fan;
  total = 0;
  for (size_t index = 0; index < sectors.size(); ++index) {
    const size_t count = sectors.size();
    for (Polygon& piece : Pieces(sectors[index].sector, sectors[(index + count - 1) % count].sector,
                                 sectors[(index + 1) % count].sector, width, height)) {
      total += AreaOf(piece) + quadPixels;
      fan.push_back(std::move(piece));
    }
  }
  return fan;
}

}  // namespace

namespace {

/// Where every pixel within the margin is opaque and inside the picture: across first, then down.
std::vector<uint8_t> SolidPixels(const Raster& raster, int margin) {
  const int width = raster.width, height = raster.height, span = 2 * margin + 1;
  std::vector<uint8_t> across(static_cast<size_t>(width) * height), solid(across.size());
  for (int y = 0; y < height; ++y) {
    int run = 0;
    for (int x = 0; x < width; ++x) {
      run = raster.pixels[static_cast<size_t>(y) * width + x] >> 24 == 0xFF ? run + 1 : 0;
      if (run >= span) across[static_cast<size_t>(y) * width + x - margin] = 1;
    }
  }
  for (int x = 0; x < width; ++x) {
    int run = 0;
    for (int y = 0; y < height; ++y) {
      run = across[static_cast<size_t>(y) * width + x] ? run + 1 : 0;
      if (run >= span) solid[static_cast<size_t>(y - margin) * width + x] = 1;
    }
  }
  return solid;
}

/// The rectangle that reaches out of the part along one axis and adds the most to it: of the lines across the part,
/// a run of them and as far as all are solid beyond the part's sides. As left, top, width and height; `along` is 0 for
/// one that reaches out left and right.
std::array<int, 4> Arm(const std::vector<uint8_t>& solid, int width, const std::array<int, 4>& part, int along) {
  const int across = 1 - along;
  const auto at = [&](int line, int step) {
    const int x = along == 0 ? step : line, y = along == 0 ? line : step;
    return solid[static_cast<size_t>(y) * width + x] != 0;
  };
  const int lineFrom = part[across], lineCount = part[2 + across], low = part[along],
            high = part[along] + part[2 + along];
  const int most = along == 0 ? width : static_cast<int>(solid.size()) / width;
  std::vector<int> from(lineCount), to(lineCount);
  for (int line = 0; line < lineCount; ++line) {
    int start = low, end = high;
    while (start > 0 && at(lineFrom + line, start - 1)) --start;
    while (end < most && at(lineFrom + line, end)) ++end;
    from[line] = start, to[line] = end;
  }
  std::array<int, 4> best{};
  int64_t bestGain = 0;
  for (int first = 0; first < lineCount; ++first) {
    int start = from[first], end = to[first];
    for (int last = first; last < lineCount; ++last) {
      start = std::max(start, from[last]), end = std::min(end, to[last]);
      if (const int64_t gain = int64_t{end - start - (high - low)} * (last - first + 1); gain > bestGain) {
        bestGain = gain;
        best[along] = start, best[2 + along] = end - start;
        best[across] = lineFrom + first, best[2 + across] = last - first + 1;
      }
    }
  }
  return best;
}

}  // namespace

std::vector<std::array<int, 4>> FindSolidArms(const Raster& raster, const std::array<int, 4>& part, int margin) {
  std::vector<std::array<int, 4>> arms;
  if (part[2] <= 0 || part[3] <= 0) return arms;
  const std::vector<uint8_t> solid = SolidPixels(raster, margin);
  for (const int along : {0, 1}) {
    const std::array<int, 4> arm = Arm(solid, raster.width, part, along);
    // Worth telling only where it adds an eighth of the part or more.
    const int64_t added = int64_t{arm[2]} * arm[3] - int64_t{arm[2 + 1 - along]} * part[2 + along];
    if (arm[2] > 0 && added * 8 >= int64_t{part[2]} * part[3]) arms.push_back(arm);
  }
  return arms;
}

std::array<int, 4> FindSolidPart(const Raster& raster, int margin) {
  const int width = raster.width, height = raster.height;
  const std::vector<uint8_t> solid = SolidPixels(raster, margin);
  // The largest rectangle of solid pixels: row by row, the solid pixels above each as bars, and the widest rectangle
  // each bar stands in found with a stack of the bars still rising.
  std::array<int, 4> best{};
  int64_t bestArea = 0;
  std::vector<int> bars(static_cast<size_t>(width) + 1), rising;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bars[x] = solid[static_cast<size_t>(y) * width + x] ? bars[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && bars[rising.back()] >= bars[x]) {
        const int bar = bars[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (const int64_t area = static_cast<int64_t>(bar) * (x - left); area > bestArea) {
          bestArea = area;
          best = {left, y - bar + 1, x - left, bar};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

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
  if (drawn.parts.size() > 1 && (area(around) - inParts < tuning::kLeastPartsSaving || inParts > area(around) * 4 / 5)) {
    drawn.parts = {around};
  }
  if (drawn.parts.empty()) return drawn;
  const auto corners = [](const std::vector<Polygon>& fan) {
    std::vector<std::vector<std::array<double, 2>>> rounded;
    for (const Polygon& piece : fan) {
      auto& points = rounded.emplace_back();
      for (const Point& point : piece)
        points.push_back({std::round(point.x * 100) / 100, std::round(point.y * 100) / 100});
    }
    return rounded;
  };
  // Kept only where it shades clearly fewer pixels than the rectangles, with what its extra quads cost.
  double inRectangles = 0, inFan = 0;
  for (const auto& part : drawn.parts) inRectangles += static_cast<double>(area(part)) + kQuadPixels;
  if (inRectangles >= tuning::kLeastPartsSaving) {
    const std::vector<Polygon> fan = FanAround(raster, Reaches(raster, margin), kQuadPixels, inFan);
    if (inFan <= inRectangles * kMostFanShare && inRectangles - inFan >= tuning::kLeastPartsSaving) drawn.fan = corners(fan);
  }
  // Drawn close, a picture of a few pixels may cover much of the screen, so whether its fan pays is left to the game,
  // which knows how large it is drawn; here it need only be clearly tighter.
  if (margin <= kCloseMargin) return drawn;
  const std::array<double, kBins> reach = Reaches(raster, kCloseMargin);
  // Each finer fan kept has more pieces than the one before and shades fewer pixels.
  double leastPixels = std::numeric_limits<double>::max();
  size_t mostPieces = 0;
  for (const double quadPixels : kCloseQuadPixels) {
    double inClose = 0, inCloseRectangles = 0;
    for (const auto& part : drawn.parts) inCloseRectangles += static_cast<double>(area(part)) + quadPixels;
    const std::vector<Polygon> close = FanAround(raster, reach, quadPixels, inClose);
    if (close.empty() || inClose > inCloseRectangles * kMostCloseFanShare) continue;
    if (!drawn.fan.empty()) {
      double inFar = 0;
      for (const auto& piece : drawn.fan) {
        Polygon shape;
        for (const auto& [x, y] : piece) shape.push_back({x, y});
        inFar += AreaOf(shape) + quadPixels;
      }
      if (inClose > inFar * kMostCloseFanShare) continue;
    }
    const double pixels = inClose - quadPixels * static_cast<double>(close.size());
    if (close.size() <= mostPieces || pixels >= leastPixels) continue;
    mostPieces = close.size(), leastPixels = pixels;
    drawn.closeFans.push_back(corners(close));
  }
  return drawn;
}

}  // namespace pellor::bake
