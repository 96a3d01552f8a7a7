/*
 * Joins, cuts and splits rectangles for callers that hold them in small arrays of fixed size. The
 * first two functions change their rectangles in place; the other two fill a span of the caller's
 * and return how many entries count. When that span runs out, both err towards covering too much:
 * one leaves holes uncut, the other falls back to a single rectangle around everything. No state
 * passes from one call to the next but the storage of a scratch vector.
 */
#include "engine/render/canvas_rects.h"

#include <vector>

#include "engine/render/draw_list.h"

namespace pellor {

namespace canvas_rects {

// Needs at least two rectangles, since it joins a pair even where the search finds none. The last
// one fills the gap, so order is not kept.
void JoinCheapest(std::span<Rect> rects, int& count) {
  int keep = 0, into = 1;
  float leastWaste = kFar;
  for (int one = 0; one < count; ++one) {
    for (int other = one + 1; other < count; ++other) {
      // Below zero where the two overlap, so overlapping pairs tend to be joined first.
      const float waste = AreaOf(Around(rects[one], rects[other])) - AreaOf(rects[one]) - AreaOf(rects[other]);
      if (waste < leastWaste) leastWaste = waste, keep = one, into = other;
    }
  }
  rects[keep] = Around(rects[keep], rects[into]);
  rects[into] = rects[--count];
}

void CutBehind(Rect& rect, const Rect& cover) {
  for (int axis : {0, 1}) {
    const int across = 1 - axis;
    // The second axis is tested against what the first has left. A cover strictly inside both ends
    // of an axis cuts nothing, as the rest would be two rectangles.
    if (cover.min[across] > rect.min[across] || cover.max[across] < rect.max[across]) continue;
    if (cover.min[axis] <= rect.min[axis] && cover.max[axis] > rect.min[axis]) {
      rect.min[axis] = std::min(cover.max[axis], rect.max[axis]);
    } else if (cover.max[axis] >= rect.max[axis] && cover.min[axis] < rect.max[axis]) {
      rect.max[axis] = std::max(cover.min[axis], rect.min[axis]);
    }
  }
}

}  // namespace canvas_rects

size_t Subtract(const Rect& whole, std::span<const Rect> holes, std::span<Rect> parts) {
  if (parts.empty() || whole.Empty()) return 0;
  parts[0] = whole;
  size_t count = 1;
  for (const Rect& hole : holes) {
    // What each part keeps of itself around the hole, counted first so that a hole with no room is left whole.
    size_t needed = 0;
    for (const Rect& part : parts.first(count)) {
      const Rect cut = part.Intersect(hole);
      if (cut.Empty()) {
        ++needed;
        continue;
      }
      for (const Rect& side : {Rect{part.min, {part.max.x, cut.min.y}}, Rect{{part.min.x, cut.max.y}, part.max},
                               Rect{{part.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                               Rect{{cut.max.x, cut.min.y}, {part.max.x, cut.max.y}}}) {
        needed += !side.Empty();
      }
    }
    // Later holes are left whole too, so the parts may cover more than they should, but never
    // less.
    if (needed > parts.size()) break;
    // Made apart and copied back: in place, a part that the hole takes whole would let the parts after it be written
    // over one that is still to be looked at.
    thread_local std::vector<Rect> made;
    made.clear();
    for (const Rect& part : parts.first(count)) {
      const Rect cut = part.Intersect(hole);
      if (cut.Empty()) {
        made.push_back(part);
        continue;
      }
      // The sides must be those counted above. Of a 10 by 10 part with a 2 by 2 hole in its
      // middle, they keep 40 + 40 + 8 + 8 = 96.
      for (const Rect& side : {Rect{part.min, {part.max.x, cut.min.y}}, Rect{{part.min.x, cut.max.y}, part.max},
                               Rect{{part.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                               Rect{{cut.max.x, cut.min.y}, {part.max.x, cut.max.y}}}) {
        if (!side.Empty()) made.push_back(side);
      }
    }
    std::ranges::copy(made, parts.begin());
    count = needed;
  }
  return count;
}

size_t Apart(std::span<const Rect> rects, std::span<Rect> apart) {
  size_t count = 0;
  Rect around = canvas_rects::kNowhere;
  for (const Rect& rect : rects) {
    if (!rect.Empty()) around = canvas_rects::Around(around, rect);
  }
  for (const Rect& rect : rects) {
    if (rect.Empty()) continue;
    // What of it no rectangle before holds, in up to four pieces for each one before.
    const size_t before = count;
    // Tested before the overlap is known, so even a duplicate that would add nothing brings the
    // fallback once the span is full. The span needs room for at least one.
    if (count == apart.size()) return apart[0] = around, 1;
    apart[count++] = rect;
    for (size_t other = 0; other < before; ++other) {
      const Rect taken = apart[other];
      for (size_t piece = before; piece < count;) {
        const Rect left = apart[piece];
        const Rect common = left.Intersect(taken);
        if (common.Empty()) {
          ++piece;
          continue;
        }
        // The last piece moves into this slot, so `piece` stays put to look at it next.
        apart[piece] = apart[--count];
        const std::array<Rect, 4> rest{Rect{left.min, {common.min.x, left.max.y}},
                                       Rect{{common.max.x, left.min.y}, left.max},
                                       Rect{{common.min.x, left.min.y}, {common.max.x, common.min.y}},
                                       Rect{{common.min.x, common.max.y}, {common.max.x, left.max.y}}};
        for (const Rect& part : rest) {
          if (part.Empty()) continue;
          if (count == apart.size()) return apart[0] = around, 1;
          apart[count++] = part;
        }
      }
    }
  }
  return count;
}

}  // namespace pellor
