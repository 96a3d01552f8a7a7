#pragma once

/// Upright rectangles on the canvas, as the stages of a frame weigh, join and cut them: the places that change, that
/// are hidden, or that are laid over the frame. Several of these run for every quad or piece of a frame, and are spelt
/// out to be inlined.

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "engine/core/math.h"

namespace pellor::canvas_rects {

inline constexpr float kFar = std::numeric_limits<float>::max();
/// Around nothing: the rectangle around it and any other is the other.
inline constexpr Rect kNowhere{Vec2(kFar), Vec2(-kFar)};
/// On the canvas, where a unit is about a pixel: as far as the graphics chip's rounding of an edge may reach.
inline constexpr float kMargin = 1;

[[gnu::always_inline]] inline Rect Around(const Rect& one, const Rect& other) {
  return {{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)},
          {std::max(one.max.x, other.max.x), std::max(one.max.y, other.max.y)}};
}

inline float AreaOf(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

/// Whether the two share a point, edges included.
inline bool Reaches(const Rect& one, const Rect& other) {
  return one.min.x <= other.max.x && one.min.y <= other.max.y && one.max.x >= other.min.x && one.max.y >= other.min.y;
}

inline bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

/// Around four corners that each have a `position`.
template <typename FourCorners>
[[gnu::always_inline]] inline Rect BoundsOfCorners(const FourCorners& quad) {
  const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
  return {{std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y))},
          {std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))}};
}

/// Whether the quad is its upright bounds, with a corner at each of theirs.
template <typename FourCorners>
[[gnu::always_inline]] inline bool IsUpright(const FourCorners& quad, const Rect& bounds) {
  unsigned seen = 0;
  for (const auto& corner : quad) {
    const bool right = corner.position.x == bounds.max.x, top = corner.position.y == bounds.max.y;
    if ((!right && corner.position.x != bounds.min.x) || (!top && corner.position.y != bounds.min.y)) return false;
    seen |= 1u << (right * 2 + top);
  }
  return seen == 0xF;
}

/// Joins the two rectangles whose joining adds the fewest pixels.
void JoinCheapest(std::span<Rect> rects, int& count);

/// Adds a rectangle to a few, joining it to one where that adds no pixels, and otherwise, once there are as many as
/// there may be, joining the two that add the fewest. Where `apart`, the rectangles will be made to overlap nowhere, so
/// that two are joined only where the rectangle around them takes no more than they do together.
template <size_t N>
void AddChange(std::array<Rect, N>& changes, int& count, Rect change, bool apart = false) {
  if (change.Empty()) return;
  // Most quads of a piece that moves or turns change only what its others have changed already.
  if (std::ranges::any_of(std::span(changes).first(count), [&](const Rect& outer) { return Covers(outer, change); }))
    return;
  for (int index = 0; index < count;) {
    const Rect joined = Around(changes[index], change);
    const float overlap = apart ? AreaOf(changes[index].Intersect(change)) : 0;
    if (AreaOf(joined) <= AreaOf(changes[index]) + AreaOf(change) - overlap) {
      change = joined;
      changes[index] = changes[--count];
      index = 0;
    } else {
      ++index;
    }
  }
  if (static_cast<size_t>(count) < N) {
    changes[count++] = change;
    return;
  }
  std::array<Rect, N + 1> all;
  std::ranges::copy(changes, all.begin());
  all[count++] = change;
  JoinCheapest(all, count);
  std::ranges::copy(std::span(all).first(N), changes.begin());
}

/// Cuts off what the cover hides of the rectangle, where it reaches across its whole width or height.
void CutBehind(Rect& rect, const Rect& cover);

/// Whether upright quads among these, four corners each, cover the whole rectangle between them.
template <typename Corner>
bool CoverWhole(std::span<const Corner> corners, Rect whole) {
  constexpr size_t kMostLeft = 16;
  std::array<Rect, kMostLeft> left{whole}, next;
  size_t count = 1;
  for (size_t first = 0; first + 4 <= corners.size() && count > 0; first += 4) {
    const std::span<const Corner, 4> quad(corners.subspan(first, 4));
    const Rect cover = BoundsOfCorners(quad);
    if (!IsUpright(quad, cover)) continue;
    size_t kept = 0;
    for (const Rect& rest : std::span(left).first(count)) {
      const Rect inside = rest.Intersect(cover);
      std::array<Rect, 4> around;
      size_t parts = 0;
      if (inside.Empty()) {
        around[parts++] = rest;
      } else {
        around = {Rect{rest.min, {rest.max.x, inside.min.y}}, Rect{{rest.min.x, inside.max.y}, rest.max},
                  Rect{{rest.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
                  Rect{{inside.max.x, inside.min.y}, {rest.max.x, inside.max.y}}};
        parts = 4;
      }
      for (const Rect& part : std::span(around).first(parts)) {
        if (part.Empty()) continue;
        if (kept == kMostLeft) return false;
        next[kept++] = part;
      }
    }
    left = next;
    count = kept;
  }
  return count == 0;
}

}  // namespace pellor::canvas_rects
