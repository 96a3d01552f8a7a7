/*
 * Turns closed contours into a byte field of signed distances. ExposedEdges first drops the buried
 * stretches, SquaredDistances measures from what is left, and a scan along each row of pixel
 * centres adds the sign. The scan counts windings on the full outline, since the exposed pieces
 * alone need not form closed contours.
 */
#include "engine/text/distance_field.h"

namespace pellor {
namespace {

/// In pixels: too little to see, yet well above rounding errors.
constexpr float kHair = 0.02f;
/// Pixels measured at a time. A fixed count lets the compiler use vector instructions.
constexpr int kLanes = 8;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Calls `visit(x, turn)` wherever the outline crosses a level line; `turn` is 1 going down and -1 going up.
template <class Visit>
void ForEachCrossing(std::span<const Segment> outline, float y, Visit visit) {
  for (const auto& [from, to] : outline) {
    // An end exactly on the line counts with those below it, so a corner the outline passes
    // through is crossed once, not twice. Level segments are skipped, which also keeps the divisor
    // from being zero.
    if ((from.y <= y) != (to.y <= y)) visit(Lerp(from.x, to.x, (y - from.y) / (to.y - from.y)), to.y > from.y ? 1 : -1);
  }
}

bool Encloses(std::span<const Segment> outline, Vec2 point) {
  int winding = 0;
  ForEachCrossing(outline, point.y, [&](float x, int turn) { winding += x < point.x ? turn : 0; });
  return winding != 0;
}

/// The outline without the stretches that lie buried where contours overlap, which would show as seams.
std::vector<Segment> ExposedEdges(std::span<const Segment> outline) {
  std::vector<Segment> exposed;
  std::vector<float> cuts;
  for (const auto& [from, to] : outline) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    cuts = {0, 1};
    for (const Segment& other : outline) {
      // Signed areas tell on which side of this segment's line the other's ends lie. With 2 and -6
      // the other crosses it 2 / (2 + 6) = 0.25 of its way along. Equal values mean a parallel
      // segment, or that this one has no length, and would divide by zero.
      const float before = Cross(along, other.from - from), after = Cross(along, other.to - from);
      if (before * after > 0 || before == after) continue;
      const float t = glm::dot(Lerp(other.from, other.to, before / (before - after)) - from, along) / (length * length);
      if (t > 0 && t < 1) cuts.push_back(t);
    }
    std::ranges::sort(cuts);

    for (size_t index = 1; index < cuts.size(); ++index) {
      // This also drops segments of no length before the division by `length` below.
      if ((cuts[index] - cuts[index - 1]) * length < kHair) continue;
      const Segment piece{from + along * cuts[index - 1], from + along * cuts[index]};
      const Vec2 middle = (piece.from + piece.to) * 0.5f;
      // A piece is probed a hair to either side of its middle. With both probes inside the shape
      // it is buried, otherwise it is part of the visible edge.
      const Vec2 aside = Vec2(-along.y, along.x) * (kHair / length);
      if (!Encloses(outline, middle + aside) || !Encloses(outline, middle - aside)) exposed.push_back(piece);
    }
  }
  return exposed;
}

/// Squared distances to the nearest edge, no further than `reach`. Rows are `stride` apart, with `kLanes` to spare.
std::vector<float> SquaredDistances(std::span<const Segment> edges, glm::ivec2 size, int stride, float reach) {
  std::vector<float> nearest(static_cast<size_t>(stride) * size.y, reach * reach);
  for (const auto [from, to] : edges) {
    const float length = glm::distance(from, to);
    const Vec2 along = (to - from) / length;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - reach), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + reach), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
      // The last step may run up to seven pixels past `last.x`. The spare lanes at the end of the
      // row take those writes, so they never reach the next row.
      for (int x = first.x; x <= last.x; x += kLanes) {
        float* pixels = &nearest[y * stride + x];
        const Vec2 start = Vec2(x, y) + 0.5f - (from + to) * 0.5f;
        const float startAlong = glm::dot(start, along), startAcross = Cross(along, start);
        for (int lane = 0; lane < kLanes; ++lane) {
          const float pastEnd = std::abs(startAlong + lane * along.x) - length * 0.5f;
          // The larger of `pastEnd` and 0 without a branch: 3 gives 3, and -3 gives 0, where only
          // the distance across the edge counts.
          const float beyond = (pastEnd + std::abs(pastEnd)) * 0.5f;
          const float across = startAcross - lane * along.y;
          const float squared = beyond * beyond + across * across;
          pixels[lane] = squared < pixels[lane] ? squared : pixels[lane];
        }
      }
    }
  }
  return nearest;
}

}  // namespace

std::vector<uint8_t> DistanceField(std::span<const Segment> outline, glm::ivec2 size, float outside, float inside) {
  const int stride = size.x + kLanes;
  const std::vector<float> squared = SquaredDistances(ExposedEdges(outline), size, stride, std::max(outside, inside));

  std::vector<uint8_t> field(static_cast<size_t>(size.x) * size.y);
  std::vector<int> turns;
  for (int y = 0; y < size.y; ++y) {
    turns.assign(size.x + 1, 0);
    // A crossing takes effect at the first pixel whose centre lies to its right: 3.2 goes to pixel
    // 3, 3.7 to pixel 4. Crossings left of the field count from pixel 0, and those past its right
    // side fall into the extra slot, which is not read.
    ForEachCrossing(outline, y + 0.5f,
                    [&](float x, int turn) { turns[std::clamp(static_cast<int>(x + 0.5f), 0, size.x)] += turn; });
    int winding = 0;
    for (int x = 0; x < size.x; ++x) {
      winding += turns[x];
      const float depth = std::sqrt(squared[y * stride + x]) * (winding != 0 ? 1 : -1);
      // With 6 outside and 2 inside, a pixel on the edge gets 6 / 8 * 255, rounded to 191.
      // Distances capped at the reach end up as 0 or 255 here.
      field[y * size.x + x] = static_cast<uint8_t>(Clamp01((depth + outside) / (outside + inside)) * 255 + 0.5f);
    }
  }
  return field;
}

}  // namespace pellor
