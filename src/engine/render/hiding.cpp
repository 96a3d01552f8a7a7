#include "engine/render/hiding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/canvas_rects.h"
#include "engine/render/frame_steps.h"
#include "engine/render/validation.h"

namespace pellor {

using namespace canvas_rects;

namespace {

using Piece = DrawList::Piece;
using Vertex = DrawList::Vertex;
using Corners = std::span<Vertex, 4>;

/// Moves the side of an upright quad that lies at `edge` along `axis` to `to`, towards the opposite side. The colour
/// must stay the same along the axis, and so each corner keeps its own.
void MoveSide(Corners quad, int axis, float edge, float to) {
  std::array<Vertex, 4> before;
  std::ranges::copy(quad, before.begin());
  for (size_t index = 0; index < quad.size(); ++index) {
    if (before[index].position[axis] != edge) continue;
    for (const Vertex& partner : before) {
      if (partner.position[axis] == edge || partner.position[1 - axis] != before[index].position[1 - axis]) continue;
      const float t = (to - edge) / (partner.position[axis] - edge);
      Vertex& moved = quad[index];
      moved.position = Lerp(before[index].position, partner.position, t);
      moved.uv = Lerp(before[index].uv, partner.uv, t);
      for (size_t detail = 0; detail < moved.detail.size(); ++detail) {
        moved.detail[detail] = Lerp(before[index].detail[detail], partner.detail[detail], t);
      }
    }
  }
}

/// Whether the colour stays the same along an axis, so that a corner moved along it keeps its colour exactly. A
/// colour between two others would be rounded to a byte, and shade the rest of the quad a little differently.
bool EvenAlong(Corners quad, int axis) {
  for (const Vertex& corner : quad) {
    for (const Vertex& other : quad) {
      if (corner.position[1 - axis] == other.position[1 - axis] && corner.color != other.color) return false;
    }
  }
  return true;
}

/// Cuts off what the occluder hides of an upright quad, where it reaches across the quad's whole width or height.
void CutHidden(Corners quad, Rect& bounds, const Rect& occluder) {
  for (int axis : {0, 1}) {
    const int across = 1 - axis;
    if (occluder.min[across] > bounds.min[across] || occluder.max[across] < bounds.max[across]) continue;
    if (occluder.min[axis] <= bounds.min[axis] && occluder.max[axis] > bounds.min[axis] &&
        occluder.max[axis] < bounds.max[axis]) {
      if (!EvenAlong(quad, axis)) continue;
      MoveSide(quad, axis, bounds.min[axis], occluder.max[axis]);
      bounds.min[axis] = occluder.max[axis];
    } else if (occluder.max[axis] >= bounds.max[axis] && occluder.min[axis] < bounds.max[axis] &&
               occluder.min[axis] > bounds.min[axis]) {
      if (!EvenAlong(quad, axis)) continue;
      MoveSide(quad, axis, bounds.max[axis], occluder.min[axis]);
      bounds.max[axis] = occluder.min[axis];
    }
  }
}

}  // namespace

void Fold(Corners quad) {
  for (Vertex& corner : quad) corner.position = quad[0].position;
}

void DropHidden(const HidingFrame& frame, size_t fromPiece, size_t toPiece, std::span<const Rect> within,
                const HidingResults& results) {
  const std::span<Piece> pieces = frame.pieces;
  const std::span<Vertex> vertices = frame.vertices;
  const std::span<const DrawList::PieceRect> moreCovers = frame.moreCovers;
  const Rect& canvas = frame.canvas;
  std::vector<Rect>& occluders = results.occluders;
  std::vector<DrawList::PieceRect>& behind = results.behind;
  occluders.clear();
  Rect reach{Vec2(kFar), Vec2(-kFar)};
  // The largest occluder so far, a unit inside for the rounding of its edges, for the pieces drawn straight onto the
  // screen.
  Rect largest{};
  const bool findBehind = toPiece == pieces.size() && within.empty();
  if (findBehind) behind.clear();
  size_t pieceIndex = toPiece;
  // The other covers of the pieces looked at, from the back.
  size_t more = moreCovers.size();
  while (more > 0 && moreCovers[more - 1].piece >= toPiece) --more;
  const float leastOccluder = tuning::kLeastOccluder * canvas.Size().x * canvas.Size().y;
  const auto size = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
  // What lies outside every place looked at is left as it is, and hides nothing.
  const auto looked = [&](const Rect& bounds) {
    return within.empty() || std::ranges::any_of(within, [&](const Rect& place) { return Reaches(bounds, place); });
  };
  // Keeps the largest occluders, joined with those beside them where they share a side.
  const auto occlude = [&](const Rect& whole) {
    reach = {glm::min(reach.min, whole.min), glm::max(reach.max, whole.max)};
    // Occluders side by side, as the tiles of a backdrop lie, hide together what neither hides alone.
    Rect joined = whole;
    for (size_t other = 0; other < occluders.size();) {
      const Rect& next = occluders[other];
      const bool inRow = next.min.y == joined.min.y && next.max.y == joined.max.y && next.min.x <= joined.max.x &&
                         next.max.x >= joined.min.x;
      const bool inColumn = next.min.x == joined.min.x && next.max.x == joined.max.x && next.min.y <= joined.max.y &&
                            next.max.y >= joined.min.y;
      if (inRow || inColumn) {
        joined = Around(joined, next);
        occluders[other] = occluders.back();
        occluders.pop_back();
        other = 0;
      } else {
        ++other;
      }
    }
    if (occluders.size() < tuning::kMostOccluders) {
      occluders.push_back(joined);
    } else if (Rect& smallest = *std::ranges::min_element(occluders, {}, size); size(smallest) < size(joined)) {
      smallest = joined;
    }
    if (!findBehind || size(joined) <= size(largest)) return;
    if (const Rect inside = Rect{joined.min + kMargin, joined.max - kMargin}.Intersect(canvas);
        !inside.Empty() && size(inside) > size(largest)) {
      largest = inside;
      behind.push_back({pieceIndex, largest});
    }
  };
  // Seldom any: round pictures drawn large.
  const auto hideMore = [&] {
    for (; more > 0 && moreCovers[more - 1].piece >= pieceIndex; --more) {
      const Rect& cover = moreCovers[more - 1].hidden;
      if (moreCovers[more - 1].piece == pieceIndex && looked(cover) && size(cover) >= leastOccluder) occlude(cover);
    }
  };
  while (pieceIndex-- > fromPiece) {
    Piece& piece = pieces[pieceIndex];
    // A part that nothing shows through hides what is behind it, once its own quads are looked at.
    const auto hideBehind = [&] {
      if (!piece.cover.Empty() && looked(piece.cover) && size(piece.cover) >= leastOccluder) occlude(piece.cover);
      if (more > 0 && moreCovers[more - 1].piece >= pieceIndex) hideMore();
    };
    if (occluders.empty() && !piece.opaque) {
      hideBehind();
      continue;
    }
    if (!looked(piece.bounds)) {
      piece.hidden = false;
      continue;
    }
    const float share = piece.area / static_cast<float>(piece.quadCount), made = piece.area;
    bool shown = false;
    for (int quadIndex = piece.firstQuad + piece.quadCount; quadIndex-- > piece.firstQuad;) {
      const Corners quad(vertices.begin() + quadIndex * 4, 4);
      Rect bounds = BoundsOfCorners(quad);
      if ((!piece.opaque && bounds.Intersect(reach).Empty()) || !looked(bounds)) {
        shown = true;
        continue;
      }
      if (std::ranges::any_of(occluders, [&](const Rect& occluder) { return Covers(occluder, bounds); })) {
        // Folded to a point, it costs the graphics chip nothing and the quads around it keep their places.
        Fold(quad);
        piece.area -= share;
        continue;
      }
      shown = true;
      // What is cut off lies behind another occluder, so the whole quad may hide what is behind it.
      const Rect whole = bounds;
      const bool upright = IsUpright(quad, bounds);
      if (upright && (!piece.effect || TraitsOf(piece.effect->shading).trims)) {
        std::array<DrawList::Vertex, 4> made{};
        if constexpr (kValidate) std::ranges::copy(quad, made.begin());
        for (const Rect& occluder : occluders) CutHidden(quad, bounds, occluder);
        if (kValidate && bounds != whole) ValidateCut(made, quad);
        piece.area -= size(whole) - size(bounds);
      }
      if (!piece.opaque || !upright || size(whole) < leastOccluder) continue;
      occlude(whole);
    }
    piece.hidden = !shown;
    piece.cut = piece.area != made;
    hideBehind();
  }
}

}  // namespace pellor
