#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/render/frame_steps.h"
#include "engine/render/texture.h"

namespace pellor {

// Copied by the thousand each frame, vertices are best copied as bytes.
static_assert(std::is_trivial_v<DrawList::Vertex>);

namespace {

constexpr float kFar = std::numeric_limits<float>::max();

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

/// Around four corners. Called for every quad in several passes, so it is spelt out to be inlined.
template <typename FourCorners>
[[gnu::always_inline]] inline Rect BoundsOfCorners(const FourCorners& quad) {
  const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
  return {{std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y))},
          {std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))}};
}

[[gnu::always_inline]] inline Rect BoundsOf(const Quad& quad) { return BoundsOfCorners(quad); }

Rect BoundsOf(std::span<const Quad> quads) {
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  for (const Quad& quad : quads) {
    const Rect around = BoundsOf(quad);
    bounds = {glm::min(bounds.min, around.min), glm::max(bounds.max, around.max)};
  }
  return bounds;
}

/// A triangle, and what is left of it after each of a rectangle's sides has added at most one corner.
struct Polygon {
  std::array<MeshVertex, 8> corners;
  size_t count = 0;

  void Push(const MeshVertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  float Area() const {
    float twice = 0;
    for (size_t index = 0; index < count; ++index) {
      const Vec2 from = corners[index].position, to = corners[(index + 1) % count].position;
      twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) * 0.5f;
  }

  /// Keeps the part that lies on the `side` (1 or -1) of `limit` along an axis.
  Polygon Cut(int axis, float limit, float side) const {
    Polygon kept;
    for (size_t index = 0; index < count; ++index) {
      const MeshVertex& from = corners[index];
      const MeshVertex& to = corners[(index + 1) % count];
      const float fromDepth = (from.position[axis] - limit) * side;
      const float toDepth = (to.position[axis] - limit) * side;
      if (fromDepth >= 0) kept.Push(from);
      if (fromDepth * toDepth < 0) {
        const float t = fromDepth / (fromDepth - toDepth);
        kept.Push({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
      }
    }
    return kept;
  }
};

using Corners = std::span<DrawList::Vertex, 4>;

[[gnu::always_inline]] inline Rect BoundsOf(std::span<const DrawList::Vertex, 4> quad) { return BoundsOfCorners(quad); }

/// Whether the quad is its upright bounds, with a corner at each of theirs.
[[gnu::always_inline]] inline bool IsUpright(std::span<const DrawList::Vertex, 4> quad, const Rect& bounds) {
  unsigned seen = 0;
  for (const DrawList::Vertex& corner : quad) {
    const bool right = corner.position.x == bounds.max.x, top = corner.position.y == bounds.max.y;
    if ((!right && corner.position.x != bounds.min.x) || (!top && corner.position.y != bounds.min.y)) return false;
    seen |= 1u << (right * 2 + top);
  }
  return seen == 0xF;
}

/// Moves the side of an upright quad that lies at `edge` along `axis` to `to`, towards the opposite side. The colour
/// must stay the same along the axis, and so each corner keeps its own.
void MoveSide(Corners quad, int axis, float edge, float to) {
  std::array<DrawList::Vertex, 4> before;
  std::ranges::copy(quad, before.begin());
  for (size_t index = 0; index < quad.size(); ++index) {
    if (before[index].position[axis] != edge) continue;
    for (const DrawList::Vertex& partner : before) {
      if (partner.position[axis] == edge || partner.position[1 - axis] != before[index].position[1 - axis]) continue;
      const float t = (to - edge) / (partner.position[axis] - edge);
      DrawList::Vertex& moved = quad[index];
      moved.position = Lerp(before[index].position, partner.position, t);
      moved.uv = Lerp(before[index].uv, partner.uv, t);
      for (size_t detail = 0; detail < moved.detail.size(); ++detail) {
        moved.detail[detail] = Lerp(before[index].detail[detail], partner.detail[detail], t);
      }
    }
  }
}

void Fold(Corners quad) {
  for (DrawList::Vertex& corner : quad) corner.position = quad[0].position;
}

/// Whether the colour stays the same along an axis, so that a corner moved along it keeps its colour exactly. A
/// colour between two others would be rounded to a byte, and shade the rest of the quad a little differently.
bool EvenAlong(Corners quad, int axis) {
  for (const DrawList::Vertex& corner : quad) {
    for (const DrawList::Vertex& other : quad) {
      if (corner.position[1 - axis] == other.position[1 - axis] && corner.color != other.color) return false;
    }
  }
  return true;
}

/// Gives the quads' corners the texture slot. It runs over thousands of corners a frame, and so a quad at a time.
void SetSlot(std::vector<DrawList::Vertex>& vertices, int firstQuad, int quadCount, uint8_t slot) {
  DrawList::Vertex* corner = vertices.data() + static_cast<size_t>(firstQuad) * 4;
  for (const DrawList::Vertex* end = corner + static_cast<size_t>(quadCount) * 4; corner != end; corner += 4) {
    corner[0].slot = corner[1].slot = corner[2].slot = corner[3].slot = slot;
  }
}

/// Cuts off what the occluder hides of an upright quad, where it reaches across the quad's whole width or height, after
/// telling `before` that it will.
template <typename Before>
void CutHidden(Corners quad, Rect& bounds, const Rect& occluder, const Before& before) {
  for (int axis : {0, 1}) {
    const int across = 1 - axis;
    if (occluder.min[across] > bounds.min[across] || occluder.max[across] < bounds.max[across]) continue;
    if (occluder.min[axis] <= bounds.min[axis] && occluder.max[axis] > bounds.min[axis] &&
        occluder.max[axis] < bounds.max[axis]) {
      if (!EvenAlong(quad, axis)) continue;
      before();
      MoveSide(quad, axis, bounds.min[axis], occluder.max[axis]);
      bounds.min[axis] = occluder.max[axis];
    } else if (occluder.max[axis] >= bounds.max[axis] && occluder.min[axis] < bounds.max[axis] &&
               occluder.min[axis] > bounds.min[axis]) {
      if (!EvenAlong(quad, axis)) continue;
      before();
      MoveSide(quad, axis, bounds.max[axis], occluder.min[axis]);
      bounds.max[axis] = occluder.min[axis];
    }
  }
}

constexpr Rect kNowhere{Vec2(kFar), Vec2(-kFar)};
/// On the canvas, where a unit is about a pixel.
constexpr float kChangeMargin = 1;
/// Past this many, the quads of a piece that changed are weighed as one change.
constexpr int kMostQuadChanges = 16;
/// An opaque piece of at most so many quads cuts off what each of them hides of a change behind it.
constexpr int kMostCoverQuads = 16;

/// Called for every quad and piece in several passes, so it is spelt out to be inlined.
[[gnu::always_inline]] inline Rect Around(const Rect& one, const Rect& other) {
  return {{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)},
          {std::max(one.max.x, other.max.x), std::max(one.max.y, other.max.y)}};
}

float AreaOf(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

/// Joins the two rectangles whose joining adds the fewest pixels.
void JoinCheapest(std::span<Rect> rects, int& count) {
  int keep = 0, into = 1;
  float leastWaste = kFar;
  for (int one = 0; one < count; ++one) {
    for (int other = one + 1; other < count; ++other) {
      const float waste = AreaOf(Around(rects[one], rects[other])) - AreaOf(rects[one]) - AreaOf(rects[other]);
      if (waste < leastWaste) leastWaste = waste, keep = one, into = other;
    }
  }
  rects[keep] = Around(rects[keep], rects[into]);
  rects[into] = rects[--count];
}

/// Adds a rectangle to a few, joining it to one where that adds no pixels, and otherwise, once there are as many as
/// there may be, joining the two that add the fewest.
/// Whether the two share a point, edges included.
bool Reaches(const Rect& one, const Rect& other) {
  return one.min.x <= other.max.x && one.min.y <= other.max.y && one.max.x >= other.min.x && one.max.y >= other.min.y;
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

/// Where `apart`, the rectangles will be made to overlap nowhere, so that two are joined only where the rectangle
/// around them takes no more than they do together.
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
void CutBehind(Rect& rect, const Rect& cover) {
  for (int axis : {0, 1}) {
    const int across = 1 - axis;
    if (cover.min[across] > rect.min[across] || cover.max[across] < rect.max[across]) continue;
    if (cover.min[axis] <= rect.min[axis] && cover.max[axis] > rect.min[axis]) {
      rect.min[axis] = std::min(cover.max[axis], rect.max[axis]);
    } else if (cover.max[axis] >= rect.max[axis] && cover.min[axis] < rect.max[axis]) {
      rect.max[axis] = std::max(cover.min[axis], rect.min[axis]);
    }
  }
}

/// Whether upright quads among these cover the whole rectangle between them.
bool CoverWhole(std::span<const DrawList::Vertex> vertices, Rect whole) {
  constexpr size_t kMostLeft = 16;
  std::array<Rect, kMostLeft> left{whole}, next;
  size_t count = 1;
  for (size_t first = 0; first + 4 <= vertices.size() && count > 0; first += 4) {
    const std::span<const DrawList::Vertex, 4> quad(vertices.subspan(first, 4));
    const Rect cover = BoundsOf(quad);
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

}  // namespace

/// What the quads of one `Add` have in common.
struct DrawList::Brush {
  Texture* texture = nullptr;
  Color tint;
  Source source = Source::Solid;
  bool additive = false;
  uint8_t grey = 0;
  bool opaque = false;
  /// Whether its shading lets what it draws hide what lies behind.
  bool hides = false;
  std::array<float, 3> detail{};
  std::optional<Material> effect;
  /// From the canvas to the unit square that an effect plays over.
  Affine toEffect;
  Program program = Program::Solid;

  void ChooseProgram() {
    // A shading takes the full shader as its traits tell; grey only where it greys at all.
    program = (effect && TraitsOf(effect->shading).fullShader) || grey > 0 ? Program::Mixed
              : source == Source::Solid                                    ? Program::Solid
              : source == Source::Field                                    ? Program::Field
                                                                           : Program::Picture;
  }
};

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
  Rect around = kNowhere;
  for (const Rect& rect : rects) {
    if (!rect.Empty()) around = Around(around, rect);
  }
  for (const Rect& rect : rects) {
    if (rect.Empty()) continue;
    // What of it no rectangle before holds, in up to four pieces for each one before.
    const size_t before = count;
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

/// A picture's or a colour's, with no effect.
DrawList::Brush DrawList::PlainBrush(Texture* texture, const Color& tint, const Material& material, bool opaque) {
  return {.texture = texture,
          .tint = tint,
          .source = texture ? Source::Picture : Source::Solid,
          .additive = material.shading == Shading::Additive,
          .grey = material.shading == Shading::Grey ? ToByte(material.amount) : uint8_t{0},
          .opaque = opaque,
          .hides = TraitsOf(material.shading).hides};
}

void DrawList::Begin(const Rect& visibleCanvas, int mostCalls) {
  static std::atomic<uint64_t> frames;
  frameBefore = std::exchange(frame, ++frames);
  canvasBefore = canvas;
  canvas = visibleCanvas;
  canvasAsBefore = std::memcmp(&canvas, &canvasBefore, sizeof canvas) == 0;
  leastApartArea = kLeastApart * AreaOf(canvas);
  this->mostCalls = mostCalls;
  // The frame before's pieces are weighed against the next, and its drawing stands for the next if nothing changes.
  if (ending == Ending::Reused) {
    // The quads as made are those of the frame before that, and are kept; the quads as drawn are taken aside.
    std::swap(vertices, drawnBefore);
  } else {
    std::swap(vertices, lastVertices);
    std::swap(quadAreas, lastQuadAreas);
    if (ending == Ending::None) {
      cutQuads.clear();
      slotRuns.clear();
    }
    // They go back to how they were made, after the cut ones are kept as they were drawn.
    for (CutQuad& cutQuad : cutQuads) {
      if (!cutQuad.folded) std::copy_n(lastVertices.begin() + cutQuad.quad * 4, 4, cutQuad.drawn.begin());
    }
    for (auto cutQuad = cutQuads.rbegin(); cutQuad != cutQuads.rend(); ++cutQuad) {
      std::ranges::copy(cutQuad->made, lastVertices.begin() + cutQuad->quad * 4);
    }
    for (const SlotRun& run : slotRuns) SetSlot(lastVertices, run.firstQuad, run.quadCount, 0);
  }
  drawnAside = ending == Ending::Reused;
  ending = Ending::None;
  vertices.clear();
  quadAreas.clear();
  std::swap(pieces, lastPieces);
  pieces.clear();
  moreCovers.clear();
  std::swap(batches, lastBatches);
  batches.clear();
  // Holding its textures would keep pictures alive that nothing draws any more. A frame drawn just as this one takes
  // them again, and they are alive then, since it draws them too.
  lastTextures.resize(lastBatches.size());
  for (size_t index = 0; index < lastBatches.size(); ++index) {
    Batch& batch = lastBatches[index];
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      lastTextures[index][slot] = batch.textures[slot].get();
      batch.textures[slot] = nullptr;
    }
  }
  std::swap(batchPieces, lastBatchPieces);
  batchPieces.clear();
  afterBackdrop = grownFrom = 0;
  SetClip(canvas);
}

void DrawList::SetClip(const Rect& area) {
  cut = clip = area.Intersect(canvas);
  for (int axis : {0, 1}) {
    if (clip.min[axis] == canvas.min[axis]) cut.min[axis] = -kFar;
    if (clip.max[axis] == canvas.max[axis]) cut.max[axis] = kFar;
  }
}

void DrawList::Add(Texture* texture, std::span<const Quad> quads, const Affine& transform, const Color& tint,
                   const Material& material, bool opaque, Memo* memo) {
  Brush brush = PlainBrush(texture, tint, material, opaque);
  if (TraitsOf(material.shading).effect) {
    const Rect bounds = BoundsOf(quads);
    if (bounds.Empty()) return;
    const Vec2 size = bounds.Size();
    const std::optional<Affine> toEffect = (transform * Affine{{size.x, 0}, {0, size.y}, bounds.min}).Inverse();
    if (!toEffect) return;
    brush.effect = material;
    brush.toEffect = *toEffect;
    brush.detail[2] = size.x / size.y;
  }
  brush.ChooseProgram();
  PaintRemembered(brush, quads, transform, material, memo);
}

void DrawList::PaintRemembered(const Brush& brush, std::span<const Quad> quads, const Affine& transform,
                               const Material& material, Memo* memo) {
  addedFrom = vertices.size() / 4;
  if (!memo) return Paint(brush, quads, transform);
  const int first = static_cast<int>(vertices.size() / 4);
  if constexpr (kValidate) {
    // A memo that was not told to forget its quads promises that they are those last added with it.
    if (memo->frame != 0 && !std::ranges::equal(memo->given, quads, [](const Quad& one, const Quad& other) {
          return std::memcmp(&one, &other, sizeof(Quad)) == 0;
        })) {
      Invalid("a memo was given other quads than those last added with it, and was not told to forget them");
    }
    memo->given.assign(quads.begin(), quads.end());
  }
  if (!Recall(brush, transform, material, *memo)) {
    Paint(brush, quads, transform);
    // Summed in the order a piece sums them, so that a piece of them alone, once they are copied, takes it as it is.
    float area = 0;
    for (size_t quad = first; quad < quadAreas.size(); ++quad) area += quadAreas[quad];
    memo->area = area;
  }
  // Every field is written, but the area of quads copied as they were, so the memo needs no clearing first.
  memo->frame = frame;
  memo->firstQuad = first;
  memo->quadCount = static_cast<int>(vertices.size() / 4) - first;
  memo->texture = brush.texture;
  memo->transform = transform;
  memo->tint = brush.tint;
  memo->material = material;
  memo->detail = brush.detail;
  memo->opaque = brush.opaque;
  memo->clip = clip;
  memo->bounds = painted.bounds;
  memo->together = !painted.large && (painted.opaqueQuads == 0 || painted.opaqueQuads == memo->quadCount);
  memo->opaqueQuads = painted.opaqueQuads > 0;
}

bool DrawList::Recall(const Brush& brush, const Affine& transform, const Material& material, const Memo& memo) {
  // Alike bit for bit, the same quads make the same vertices.
  const auto same = [](const auto& one, const auto& other) { return std::memcmp(&one, &other, sizeof one) == 0; };
  if (memo.frame == 0 || memo.frame != frameBefore || !canvasAsBefore || memo.texture != brush.texture ||
      !same(memo.transform, transform) || !same(memo.tint, brush.tint) || !(memo.material == material) ||
      !same(memo.detail, brush.detail) || memo.opaque != brush.opaque || !same(memo.clip, clip) ||
      static_cast<size_t>(memo.firstQuad + memo.quadCount) > lastQuadAreas.size()) {
    return false;
  }
  if (brush.tint.a <= 0 || clip.Empty()) return true;
  const int first = static_cast<int>(vertices.size() / 4), count = memo.quadCount;
  const auto made = lastVertices.begin() + memo.firstQuad * 4;
  vertices.insert(vertices.end(), made, made + count * 4);
  const auto areas = lastQuadAreas.begin() + memo.firstQuad;
  quadAreas.insert(quadAreas.end(), areas, areas + count);
  painted = {.firstPiece = pieces.size()};
  // Quads that went into one piece together go into the one they join now, as they would one by one.
  Piece* joined = !pieces.empty() && Joins(pieces.back(), brush, memo.opaqueQuads) ? &pieces.back() : nullptr;
  if (count > 0 && memo.together && (joined ? joined->quadCount : 0) + count <= kMaxBatchQuads) {
    Piece& piece = joined ? *joined : NewPiece(brush, memo.opaqueQuads, first);
    piece.quadCount += count;
    if (joined) {
      for (int quad = first; quad < first + count; ++quad) piece.area += quadAreas[quad];
    } else {
      piece.area = memo.area;
    }
    piece.bounds = Around(piece.bounds, memo.bounds);
    painted.bounds = memo.bounds;
    painted.opaqueQuads = memo.opaqueQuads ? count : 0;
    return true;
  }
  const bool opaque = brush.opaque && brush.hides;
  for (int quad = first; quad < first + count; ++quad) {
    const std::span<const Vertex, 4> corners(vertices.data() + quad * 4, 4);
    Place(brush, opaque && std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color[3] == 255; }),
          quad, BoundsOf(corners));
  }
  if (painted.large) pieces.back().closed = true;
  return true;
}

void DrawList::AddField(Texture& field, std::span<const Quad> quads, const Affine& transform, const Color& tint,
                        const FieldEdge& edge, Memo* memo) {
  Brush brush{
      .texture = &field, .tint = tint, .source = Source::Field, .detail = {edge.level, edge.softness, edge.slope}};
  brush.ChooseProgram();
  PaintRemembered(brush, quads, transform, {}, memo);
}

[[gnu::always_inline]] inline void DrawList::PaintPlaced(const Brush& brush, const Quad& quad) {
  const Rect bounds = BoundsOf(quad);
  if (bounds.Intersect(clip).Empty()) return;
  if (cut.Contains(bounds.min) && cut.Contains(bounds.max)) {
    Emit(brush, quad, bounds);
  } else {
    EmitClipped(brush, quad);
  }
}

void DrawList::AddEach(Texture* texture, std::span<const Quad> quads, std::span<const Color> tints,
                       const Material& material) {
  addedFrom = vertices.size() / 4;
  if (TraitsOf(material.shading).effect) {
    for (size_t index = 0; index < quads.size(); ++index)
      Add(texture, quads.subspan(index, 1), {}, tints[index], material);
    return;
  }
  Brush brush = PlainBrush(texture, kWhite, material, false);
  brush.ChooseProgram();
  // Each quad is painted just as an `Add` of it alone would paint it; only the brush is made once.
  for (size_t index = 0; index < quads.size(); ++index) {
    brush.tint = tints[index];
    painted = {.firstPiece = pieces.size()};
    if (brush.tint.a <= 0 || clip.Empty()) continue;
    PaintPlaced(brush, quads[index]);
    if (painted.large) pieces.back().closed = true;
  }
}

void DrawList::Paint(const Brush& brush, std::span<const Quad> quads, const Affine& transform) {
  painted = {.firstPiece = pieces.size()};
  if (brush.tint.a <= 0 || clip.Empty()) return;
  for (Quad quad : quads) {
    for (MeshVertex& corner : quad) corner.position = transform.Apply(corner.position);
    PaintPlaced(brush, quad);
  }
  if (painted.large) pieces.back().closed = true;
}

void DrawList::Hide(const Rect& area, bool beyond) {
  // The last piece holds the last quad that the `Add` made, if it made any.
  if (vertices.size() / 4 <= addedFrom || pieces.empty()) return;
  Piece& piece = pieces.back();
  // Additive quads carry no alpha, so their first corner tells too.
  if ((piece.effect && !TraitsOf(piece.effect->shading).hides) ||
      vertices[static_cast<size_t>(piece.firstQuad + piece.quadCount - 1) * 4].color[3] != 255) {
    return;
  }
  const Rect hidden = area.Intersect(clip).Intersect(canvas);
  if (hidden.Empty()) return;
  if (beyond) {
    moreCovers.push_back({pieces.size() - 1, hidden});
  } else if (AreaOf(hidden) > AreaOf(piece.cover)) {
    piece.cover = hidden;
  }
}

void DrawList::EmitClipped(const Brush& brush, const Quad& quad) {
  for (int half : {1, 2}) {
    Polygon part{{quad[0], quad[half], quad[half + 1]}, 3};
    for (int axis : {0, 1}) part = part.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);
    const auto& fan = part.corners;
    for (size_t next = 1; next + 1 < part.count; next += 2) {
      const Quad piece{fan[0], fan[next], fan[next + 1], fan[std::min(next + 2, part.count - 1)]};
      Emit(brush, piece, BoundsOf(piece));
    }
  }
}

[[gnu::always_inline]] inline bool DrawList::Joins(const Piece& last, const Brush& brush, bool opaque) {
  return !last.closed && last.texture == brush.texture && last.program == brush.program && last.opaque == opaque &&
         last.effect == brush.effect && last.quadCount < kMaxBatchQuads;
}

DrawList::Piece& DrawList::NewPiece(const Brush& brush, bool opaque, int quad) {
  // Made in place and then told what differs, which writes it once where a piece made aside would be copied in.
  Piece& piece = pieces.emplace_back();
  piece.firstQuad = quad;
  piece.texture = brush.texture;
  piece.program = brush.program;
  piece.opaque = opaque;
  piece.effect = brush.effect;
  piece.bounds = kNowhere;
  piece.textureSerial = brush.texture ? brush.texture->Serial() : 0;
  return piece;
}

void DrawList::Emit(const Brush& brush, const Quad& quad, const Rect& bounds) {
  bool opaque = brush.opaque && brush.hides;
  // Corners mostly share one colour, which is then worked out once; all but their place is made once too.
  const Color* colored = nullptr;
  Vertex vertex{.detail = brush.detail, .source = brush.source, .grey = brush.grey};
  for (const MeshVertex& corner : quad) {
    // Alike bit for bit is alike in value, and the few colours alike in value but not in bits come out alike anyway.
    if (!colored || std::memcmp(&corner.color, colored, sizeof(Color)) != 0) {
      colored = &corner.color;
      const Color color = corner.color * brush.tint;
      const float alpha = Clamp01(color.a);
      vertex.color = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                      ToByte(brush.additive ? 0 : alpha)};
      opaque = opaque && vertex.color[3] == 255;
    }
    vertex.position = corner.position;
    vertex.uv = corner.uv;
    if (brush.effect) {
      const Vec2 place = brush.toEffect.Apply(corner.position);
      vertex.detail = {place.x, place.y, brush.detail[2]};
    }
    vertices.push_back(vertex);
  }
  const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
  float twiceArea = 0;
  twiceArea += a.x * b.y - b.x * a.y;
  twiceArea += b.x * c.y - c.x * b.y;
  twiceArea += c.x * d.y - d.x * c.y;
  twiceArea += d.x * a.y - a.x * d.y;
  // The screen's edges cut for free, so only what is on the screen counts.
  quadAreas.push_back(std::min(std::abs(twiceArea) * 0.5f, AreaOf(bounds.Intersect(canvas))));
  Place(brush, opaque, static_cast<int>(vertices.size() / 4) - 1, bounds);
}

[[gnu::always_inline]] inline void DrawList::Place(const Brush& brush, bool opaque, int quad, const Rect& bounds) {
  const float area = quadAreas[quad];
  // A picture with a large quad is a piece of its own, so that one that moves does not keep those beside it from being
  // kept, nor one that stays from being kept without them.
  const bool large = area >= leastApartArea;
  const bool apart = large && !painted.large && pieces.size() == painted.firstPiece;
  Piece& piece =
      !apart && !pieces.empty() && Joins(pieces.back(), brush, opaque) ? pieces.back() : NewPiece(brush, opaque, quad);
  painted.large = painted.large || large;
  painted.bounds = Around(painted.bounds, bounds);
  painted.opaqueQuads += opaque;
  ++piece.quadCount;
  piece.area += area;
  piece.bounds = Around(piece.bounds, bounds);
}

void DrawList::DropHidden(size_t fromPiece, size_t toPiece, std::span<const Rect> within) {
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
  const float leastOccluder = kLeastOccluder * canvas.Size().x * canvas.Size().y;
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
    if (occluders.size() < kMostOccluders) {
      occluders.push_back(joined);
    } else if (Rect& smallest = *std::ranges::min_element(occluders, {}, size); size(smallest) < size(joined)) {
      smallest = joined;
    }
    if (!findBehind || size(joined) <= size(largest)) return;
    if (const Rect inside = Rect{joined.min + kChangeMargin, joined.max - kChangeMargin}.Intersect(canvas);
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
      const std::span<Vertex, 4> quad(vertices.begin() + quadIndex * 4, 4);
      Rect bounds = BoundsOf(quad);
      if ((!piece.opaque && bounds.Intersect(reach).Empty()) || !looked(bounds)) {
        shown = true;
        continue;
      }
      if (std::ranges::any_of(occluders, [&](const Rect& occluder) { return Covers(occluder, bounds); })) {
        // Folded to a point, it costs the graphics chip nothing and the quads around it keep their places.
        Remember(quadIndex, true);
        Fold(quad);
        piece.area -= share;
        continue;
      }
      shown = true;
      // What is cut off lies behind another occluder, so the whole quad may hide what is behind it.
      const Rect whole = bounds;
      const bool upright = IsUpright(quad, bounds);
      if (upright && (!piece.effect || TraitsOf(piece.effect->shading).trims)) {
        bool remembered = false;
        const auto remember = [&] {
          if (!std::exchange(remembered, true)) Remember(quadIndex, false);
        };
        for (const Rect& occluder : occluders) CutHidden(quad, bounds, occluder, remember);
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

void DrawList::Remember(int quad, bool folded) {
  CutQuad& cutQuad = cutQuads.emplace_back(CutQuad{.quad = quad, .folded = folded});
  std::copy_n(vertices.begin() + quad * 4, 4, cutQuad.made.begin());
}

bool DrawList::SameQuads(int now, int then, int count) const {
  return std::memcmp(vertices.data() + now * 4, lastVertices.data() + then * 4, sizeof(Vertex) * 4 * count) == 0;
}

DrawList::BackdropEnd DrawList::ChooseBackdrop() const {
  const float screen = AreaOf(canvas);
  if (screen <= 0) return {};
  // Pieces are matched with those of the frame before in their order. Where one has come or gone, those after it are
  // matched past it, so that a small picture that shows now and then does not change all that is drawn after it.
  const size_t lastCount = canvas == lastCanvas ? lastPieces.size() : 0;
  float total = 0;
  for (const Piece& piece : pieces) total += piece.area;
  const bool mayContinue = lastKept > 0 && lastKept <= lastCount;

  BackdropEnd best{.cost = total / screen}, grown{.cost = kFar}, weighed;
  float before = 0;
  int ends = 0;
  bool unchanged = lastCount > 0 && pieces.size() == lastCount;
  // Soon after the backdrop gave pieces back, what changed a moment ago may change again, and taking it in only to give
  // it back again would draw the backdrop whole over and over. What changes now is weighed with the drawing again of
  // its changes.
  const bool wary = framesSinceGivenBack < kLeastStillFrames;
  bool settled = true;
  // What each piece adds to drawing the changes again, and the sums of those before each, are kept from one end to the
  // next: a piece's share changes only where a change that it reaches came, went or moved in the list, and the runs of
  // `kPieceRun` pieces, which mostly lie together, tell where to look for those.
  size_t weighedPieces = 0;
  std::array<Rect, kMostChanges> weighedChanges{};
  int weighedChangeCount = 0;
  redrawnSums.assign(1, 0);
  pieceRuns.clear();
  const auto redrawn = [&](size_t count) {
    if (weighed.changeCount == 0) return 0.0f;
    const std::span<const Rect> changes = std::span(weighed.changes).first(weighed.changeCount);
    Rect around = changes[0];
    for (const Rect& change : changes) around = Around(around, change);
    const auto share = [&](const Piece& piece) {
      if (!Reaches(piece.bounds, around)) return 0.0f;
      const Rect seen = piece.bounds.Intersect(canvas);
      const float bounds = AreaOf(seen);
      if (bounds <= 0) return 0.0f;
      float share = 0;
      for (const Rect& change : changes) share += AreaOf(seen.Intersect(change)) / bounds;
      return piece.area * std::min(share, 1.0f);
    };
    Rect moved = kNowhere;
    for (int index = 0; index < std::max(weighed.changeCount, weighedChangeCount); ++index) {
      const bool before = index < weighedChangeCount, now = index < weighed.changeCount;
      if (before && now && std::memcmp(&weighedChanges[index], &changes[index], sizeof(Rect)) == 0) continue;
      if (before) moved = Around(moved, weighedChanges[index]);
      if (now) moved = Around(moved, changes[index]);
    }
    size_t resumFrom = weighedPieces;
    for (size_t run = 0; run * kPieceRun < weighedPieces && !moved.Empty(); ++run) {
      if (!Reaches(pieceRuns[run], moved)) continue;
      for (size_t index = run * kPieceRun; index < std::min((run + 1) * kPieceRun, weighedPieces); ++index) {
        if (!Reaches(pieces[index].bounds, moved)) continue;
        const float area = share(pieces[index]);
        if (area == redrawnAreas[index]) continue;
        redrawnAreas[index] = area;
        resumFrom = std::min(resumFrom, index);
      }
    }
    redrawnAreas.resize(std::max(redrawnAreas.size(), count));
    for (size_t index = weighedPieces; index < count; ++index) {
      if (index % kPieceRun == 0) {
        Rect run = kNowhere;
        for (size_t other = index; other < std::min(index + kPieceRun, pieces.size()); ++other) {
          run = Around(run, pieces[other].bounds);
        }
        pieceRuns.push_back(run);
      }
      redrawnAreas[index] = share(pieces[index]);
    }
    // Summed in the order of the pieces, as they are when weighed whole.
    redrawnSums.resize(count + 1);
    for (size_t index = resumFrom; index < count; ++index) {
      redrawnSums[index + 1] = redrawnSums[index] + redrawnAreas[index];
    }
    weighedPieces = count;
    weighedChanges = weighed.changes;
    weighedChangeCount = weighed.changeCount;
    return redrawnSums[count];
  };
  const auto same = [&](const Piece& now, const Piece& then) {
    return now.Alike(then) && now.quadCount == then.quadCount &&
           SameQuads(now.firstQuad, then.firstQuad, now.quadCount);
  };
  const auto add = [&](const Rect& change) { AddChange(weighed.changes, weighed.changeCount, change); };
  // Where the pieces kept in the frame before end in this one.
  size_t keptNow = lastKept;
  size_t then = 0;
  for (size_t index = 0;; ++index) {
    bool atKept = mayContinue && then == lastKept;
    bool matched = index < pieces.size() && then < lastCount && same(pieces[index], lastPieces[then]);
    if (!matched && index < pieces.size() && then + 1 < lastCount && same(pieces[index], lastPieces[then + 1])) {
      // The piece drawn here before is gone.
      add(lastPieces[then].bounds);
      unchanged = false;
      ++then;
      matched = true;
      atKept = atKept || (mayContinue && then == lastKept);
    }
    if (atKept) keptNow = index;
    const Piece* piece = index < pieces.size() && then < lastCount ? &pieces[index] : nullptr;
    const Piece* last = piece ? &lastPieces[then] : nullptr;
    // A piece new here leaves the one drawn here before to the next.
    const bool added = piece && !matched && index + 1 < pieces.size() && same(pieces[index + 1], *last);
    const bool changed = piece && !matched;
    const bool pastKept = mayContinue && then >= lastKept;
    if (index > 0 && (!piece || changed || atKept) && (ends < kMostEnds || atKept)) {
      ++ends;
      weighed.pieces = index;
      weighed.cost = (screen + redrawn(index) + total - before) / screen;
      if (pastKept && settled && weighed.cost < grown.cost) grown = weighed;
      if (weighed.cost < best.cost) best = weighed;
    }
    if (!piece) {
      unchanged = unchanged && index == pieces.size();
      break;
    }
    if (ends >= kMostEnds && (!mayContinue || then > lastKept)) {
      unchanged = false;
      break;
    }
    unchanged = unchanged && !changed;
    piece->still = changed ? 0 : last->still + 1;
    if (pastKept && wary) settled = settled && (changed || piece->still >= kLeastStillFrames);
    if (added) {
      add(piece->bounds);
      unchanged = false;
    } else if (changed) {
      // Where a few quads changed, each adds its own place before and after; where many did, as when a fan turns,
      // their places make up about as much as the piece's, which is far cheaper to add.
      bool fewChanged = piece->Alike(*last) && piece->quadCount == last->quadCount;
      for (int quad = 0, changedQuads = 0; fewChanged && quad < piece->quadCount; ++quad) {
        changedQuads += !SameQuads(piece->firstQuad + quad, last->firstQuad + quad, 1);
        fewChanged = changedQuads <= kMostQuadChanges;
      }
      if (fewChanged) {
        for (int quad = 0; quad < piece->quadCount; ++quad) {
          const int now = piece->firstQuad + quad, before = last->firstQuad + quad;
          if (SameQuads(now, before, 1)) continue;
          add(BoundsOf(std::span<const Vertex, 4>(lastVertices.data() + before * 4, 4)));
          add(BoundsOf(std::span<const Vertex, 4>(vertices.data() + now * 4, 4)));
        }
      } else {
        add(last->bounds);
        add(piece->bounds);
      }
    } else if (weighed.changeCount > 0 && !piece->cover.Empty()) {
      // The same for the part of a picture that nothing shows through.
      for (int change = 0; change < weighed.changeCount;) {
        Rect& rect = weighed.changes[change];
        CutBehind(rect, piece->cover);
        if (rect.Empty() || Covers(piece->cover, rect)) {
          rect = weighed.changes[--weighed.changeCount];
        } else {
          ++change;
        }
      }
    } else if (piece->opaque && weighed.changeCount > 0 && piece->area >= kLeastOccluder * screen) {
      // What changed behind an opaque piece that stays where it was is hidden in both frames, and so is the part of a
      // change that one of its quads hides across the change's whole width or height, as the middle of a panel
      // hides most of what moves behind it.
      const auto quads = std::span<const Vertex>(vertices).subspan(piece->firstQuad * 4, piece->quadCount * 4);
      for (int change = 0; change < weighed.changeCount;) {
        Rect& rect = weighed.changes[change];
        if (Reaches(piece->bounds, rect) && piece->quadCount <= kMostCoverQuads) {
          for (size_t first = 0; first < quads.size(); first += 4) {
            const std::span<const Vertex, 4> quad(quads.subspan(first, 4));
            if (const Rect cover = BoundsOf(quad); IsUpright(quad, cover)) CutBehind(rect, cover);
          }
        }
        if (rect.Empty() || (Covers(piece->bounds, rect) && CoverWhole(quads, rect))) {
          rect = weighed.changes[--weighed.changeCount];
        } else {
          ++change;
        }
      }
    }
    if (!added) ++then;
    before += piece->area;
  }
  // The kept picture can take in more pieces by drawing them over it once, but must be drawn again whole to give any
  // back.
  const float drawn = total / screen;
  BackdropEnd chosen;
  if (mayContinue && grown.pieces > 0 && !(best.pieces < keptNow && best.cost < grown.cost - kLeastGain) &&
      grown.cost < drawn) {
    chosen = grown;
    chosen.continues = true;
  } else if (best.cost <= drawn - kLeastSaving ||
             (mayContinue && grown.pieces > 0 && best.pieces < keptNow && best.cost < grown.cost - kLeastGain)) {
    chosen = best;
  }
  chosen.unchanged = unchanged;
  chosen.grownFrom = keptNow;
  return chosen;
}

void DrawList::FindBackdrop(const BackdropEnd& end, bool continues) {
  static std::atomic<uint64_t> generations;
  backdrop.changeCount = 0;
  backdrop.redraws.clear();
  if (end.pieces == 0) {
    backdrop.still = false;
    backdrop.quads = backdrop.batches = 0;
    backdrop.previous = 0;
    lastKept = 0;
    return;
  }
  if (!continues) {
    backdrop.previous = 0;
    backdrop.generation = ++generations;
  } else {
    backdrop.previous = backdrop.generation;
    for (const Rect& change : std::span(end.changes).first(end.changeCount)) {
      // The graphics chip rounds corners to a fraction of a pixel, so each change takes in a little more.
      const Rect seen = Rect{change.min - kChangeMargin, change.max + kChangeMargin}.Intersect(canvas);
      if (!seen.Empty()) backdrop.changes[backdrop.changeCount++] = seen;
    }
    if (backdrop.changeCount > 0 || grownFrom < end.pieces) backdrop.generation = ++generations;
  }
  const auto quadsBefore = [&](size_t piece) {
    return piece > 0 ? pieces[piece - 1].firstQuad + pieces[piece - 1].quadCount : 0;
  };
  backdrop.quads = quadsBefore(end.pieces);
  backdrop.still = true;
  backdrop.batches = 0;
  while (backdrop.batches < static_cast<int>(batches.size()) && batches[backdrop.batches].firstQuad < backdrop.quads) {
    ++backdrop.batches;
  }
  backdrop.grownBatch = backdrop.batches;
  if (continues && grownFrom < end.pieces) {
    const int grownQuads = quadsBefore(grownFrom);
    backdrop.grownBatch = 0;
    while (backdrop.grownBatch < backdrop.batches && batches[backdrop.grownBatch].firstQuad < grownQuads) {
      ++backdrop.grownBatch;
    }
  }
  lastKept = end.pieces;
  // Changes are drawn again piece by piece if the frame may take the calls, and otherwise by the runs of its batches,
  // joined until drawing them again adds no more calls than the frame may take.
  FindRedraws(true);
  const int most = std::max(static_cast<int>(batches.size()) + 1, mostCalls);
  if (DrawCalls() > most) FindRedraws(false);
  while (backdrop.changeCount > 1 && DrawCalls() > most) {
    JoinCheapest(backdrop.changes, backdrop.changeCount);
    FindRedraws(false);
  }
  if (DrawCalls() > most) {
    // Taking in so much at once would take too many calls: the kept picture is drawn whole instead.
    backdrop.previous = 0;
    backdrop.changeCount = 0;
    backdrop.redraws.clear();
    backdrop.grownBatch = backdrop.batches;
  }
}

void DrawList::FindRedraws(bool byKind) {
  backdrop.redraws.clear();
  const float leastCover = kLeastOccluder * AreaOf(canvas);
  for (int change = 0; change < backdrop.changeCount; ++change) {
    // A piece is drawn again if it reaches any pixel of the change.
    const Rect area{backdrop.changes[change].min - kChangeMargin, backdrop.changes[change].max + kChangeMargin};
    // What lies behind the last opaque piece that covers the whole change, with room for the rounding of its edges,
    // is painted over, and need not be drawn.
    size_t from = 0;
    const Rect covered{area.min - kChangeMargin, area.max + kChangeMargin};
    for (size_t index = afterBackdrop; index-- > 0;) {
      const Piece& piece = pieces[index];
      if (!piece.hidden && Covers(piece.cover, covered)) {
        from = index;
        break;
      }
      if (!piece.opaque || piece.hidden || piece.area < leastCover || !Covers(piece.bounds, covered)) continue;
      const auto quads = std::span<const Vertex>(vertices).subspan(piece.firstQuad * 4, piece.quadCount * 4);
      if (CoverWhole(quads, covered)) {
        from = index;
        break;
      }
    }
    for (int batch = 0; batch < backdrop.batches; ++batch) {
      const size_t last = static_cast<size_t>(batch) + 1 < batchPieces.size() ? batchPieces[batch + 1] : pieces.size();
      if (last <= from) continue;
      const Program shared = batches[batch].program;
      Backdrop::Redraw* run = nullptr;
      for (size_t index = std::max(batchPieces[batch], from); index < last; ++index) {
        const Piece& piece = pieces[index];
        if (piece.hidden || !Reaches(piece.bounds, area)) continue;
        // A piece of one texture needs only the program of its kind, which costs the graphics chip less than the
        // full shader's chain of textures; one that greys or plays an effect keeps the batch's.
        const Program program =
            byKind && shared == Program::Mixed && piece.program != Program::Mixed ? piece.program : shared;
        const uint8_t slot = program == shared ? 0 : vertices[static_cast<size_t>(piece.firstQuad) * 4].slot;
        if (run && run->program == program && run->slot == slot) {
          run->quadCount = piece.firstQuad + piece.quadCount - run->firstQuad;
        } else {
          run = &backdrop.redraws.emplace_back(
              Backdrop::Redraw{change, batch, piece.firstQuad, piece.quadCount, program, slot});
        }
      }
    }
  }
}

void DrawList::End() {
  batches.clear();
  batchPieces.clear();
  // Pieces and quads are weighed against the frame before as they were made, before any is cut.
  const BackdropEnd end = ChooseBackdrop();
  ChooseFront(end.pieces);
  framesSinceGivenBack = !end.continues && lastKept > 0 && end.pieces > 0 ? 0 : framesSinceGivenBack + 1;
  framesSinceGivenBack = std::min(framesSinceGivenBack, kLeastStillFrames);
  const bool continues = end.continues;
  afterBackdrop = end.pieces;
  grownFrom = continues ? end.grownFrom : end.pieces;
  if (continues && grownFrom == end.pieces && end.unchanged && end.pieces == pieces.size()) {
    // Every quad is as it was made the frame before, so the quads as they were cut and gathered then stand.
    if (drawnAside) {
      std::swap(vertices, drawnBefore);
    } else {
      for (const CutQuad& cutQuad : cutQuads) {
        const auto quad = vertices.begin() + cutQuad.quad * 4;
        if (cutQuad.folded) {
          Fold(Corners(quad, 4));
        } else {
          std::ranges::copy(cutQuad.drawn, quad);
        }
      }
      for (const SlotRun& run : slotRuns) SetSlot(vertices, run.firstQuad, run.quadCount, run.slot);
    }
    ending = Ending::Reused;
    std::swap(batches, lastBatches);
    std::swap(batchPieces, lastBatchPieces);
    for (size_t index = 0; index < pieces.size(); ++index) {
      pieces[index].hidden = lastPieces[index].hidden;
      pieces[index].area = lastPieces[index].area;
    }
    // Each batch takes its textures again in the order in which its pieces first drew them.
    for (size_t index = 0; index < batches.size(); ++index) {
      Batch& batch = batches[index];
      for (int slot = 0; slot < batch.textureCount; ++slot) {
        Texture* texture = lastTextures[index][slot];
        texture->MarkUsed();
        batch.textures[slot] = texture->shared_from_this();
      }
    }
    FindFrontBatch();
    FindBackdrop(end, continues);
    PlanSteps();
    return;
  }
  // A still frame after this one takes its quads aside, into memory that is best found now.
  if (drawnBefore.capacity() < vertices.size()) drawnBefore.reserve(vertices.capacity());
  // The quads as made are kept for the next frame by remembering those that are changed here.
  cutQuads.clear();
  slotRuns.clear();
  ending = Ending::Cut;
  lastCanvas = canvas;
  DropHidden(end.pieces, pieces.size());
  // The opaque places drawn after the backdrop, a unit inside for the rounding of their edges, largest first.
  backdrop.uncopiedCount = 0;
  for (const Rect& occluder : occluders) {
    const Rect inside = Rect{occluder.min + kChangeMargin, occluder.max - kChangeMargin}.Intersect(canvas);
    if (!inside.Empty()) backdrop.uncopied[backdrop.uncopiedCount++] = inside;
  }
  std::sort(backdrop.uncopied.begin(), backdrop.uncopied.begin() + backdrop.uncopiedCount,
            [](const Rect& one, const Rect& other) { return AreaOf(one) > AreaOf(other); });
  // The kept picture holds the whole backdrop, so only pieces of the backdrop hide any of it.
  if (end.pieces > 0 && (!continues || grownFrom < end.pieces)) {
    DropHidden(0, end.pieces);
  } else if (end.pieces > 0 && end.changeCount > 0) {
    // Only the places that changed are drawn again, and only what reaches them need be looked at.
    std::array<Rect, kMostChanges> places;
    for (int change = 0; change < end.changeCount; ++change) {
      places[change] = {end.changes[change].min - kChangeMargin, end.changes[change].max + kChangeMargin};
    }
    DropHidden(0, end.pieces, std::span(places).first(end.changeCount));
  }
  if (pieces.size() <= kMostDrawCalls) {
    Gather(0, false);
  } else {
    GatherMostAlone();
  }
  FindFrontBatch();
  FindBackdrop(end, continues);
  FindBands();
  PlanSteps();
}

void DrawList::FindFrontBatch() {
  if (!front.still) return;
  front.batches = 0;
  while (front.batches < static_cast<int>(batches.size()) && batches[front.batches].firstQuad < front.quads) {
    ++front.batches;
  }
}

void DrawList::ChooseFront(size_t backdropEnd) {
  static std::atomic<uint64_t> generations;
  const size_t count = pieces.size();
  const size_t lastCount = canvas == lastCanvas ? lastPieces.size() : 0;
  // Matched from the end, so that what comes or goes before them leaves the last pieces as they were; those of the
  // backdrop have no need to be.
  size_t matched = 0;
  while (matched < count - std::min(backdropEnd, count) && matched < lastCount) {
    const Piece& now = pieces[count - 1 - matched];
    const Piece& then = lastPieces[lastCount - 1 - matched];
    if (!now.Alike(then) || now.quadCount != then.quadCount || !SameQuads(now.firstQuad, then.firstQuad, now.quadCount))
      break;
    now.tailStill = then.tailStill + 1;
    ++matched;
  }
  frontFrom = count;
  while (frontFrom > backdropEnd && pieces[frontFrom - 1].tailStill >= kLeastFrontFrames) --frontFrom;
  size_t held = count - frontFrom;
  const bool was = front.still;
  front.still = false;
  float area = 0;
  for (size_t index = frontFrom; index < count; ++index) area += pieces[index].area;
  // It cannot save more than it shades.
  if (area < kLeastFrontSaving * AreaOf(canvas)) held = 0;
  // What it holds was matched with the frame before; it is the same front if it held just as many pieces then, and
  // lies in the same places.
  const bool same = was && held > 0 && lastFrontCount == held;
  if (!same) {
    front.placeCount = 0;
    for (size_t index = frontFrom; index < count && held > 0; ++index) {
      const Rect seen = pieces[index].bounds.Intersect(canvas);
      if (!seen.Empty()) AddChange(front.places, front.placeCount, seen, true);
    }
    frontLaid = 0;
    std::array<Rect, kMostFrontPlaces> apart;
    for (const Rect& place : std::span(apart).first(Apart(front.Places(), apart))) frontLaid += AreaOf(place);
  }
  if (held == 0 || area - frontLaid < kLeastFrontSaving * AreaOf(canvas)) {
    frontFrom = count;
    front.placeCount = 0;
    lastFrontCount = 0;
    return;
  }
  front.still = true;
  front.quads = pieces[frontFrom].firstQuad;
  front.kept = same;
  if (!front.kept) front.generation = ++generations;
  lastFrontCount = held;
}

std::pair<int, int> DrawList::LiveBatches() const {
  const int count = static_cast<int>(batches.size());
  const int first = backdrop.still ? std::min(backdrop.batches, count) : 0;
  return {first, front.still ? std::max(first, std::min(front.batches, count)) : count};
}

int DrawList::BandCalls() const {
  const auto [first, end] = LiveBatches();
  int more = 0;
  for (int index = first; index < end; ++index) {
    if (!batches[index].hidden.Empty()) more += batches[index].bands - 1;
  }
  return more;
}

void DrawList::FindBands() {
  const float screen = AreaOf(canvas);
  if (screen <= 0) return;
  int calls = DrawCalls();
  const auto [first, end] = LiveBatches();
  // The steps are found from the back, and the batches from the front.
  auto step = behind.rbegin();
  for (int index = first; index < end && step != behind.rend(); ++index) {
    Batch& batch = batches[index];
    const size_t last = static_cast<size_t>(index) + 1 < batchPieces.size() ? batchPieces[index + 1] : pieces.size();
    while (step != behind.rend() && step->piece < last) ++step;
    if (step == behind.rend()) break;
    const Rect& hidden = step->hidden;
    // Large pictures take calls of their own, and are worth it; small pieces gathered with others seldom are.
    if (batch.program == Program::Mixed || AreaOf(hidden) < kLeastBandSaving * screen) continue;
    // Bands above and below it, and beside it.
    const int bands = (hidden.min.y > canvas.min.y) + (hidden.max.y < canvas.max.y) + (hidden.min.x > canvas.min.x) +
                      (hidden.max.x < canvas.max.x);
    if (bands == 0 || calls + bands - 1 > mostCalls) continue;
    // A quad's area is that on the screen, and lies roughly evenly over its bounds there; so does a piece's, unless
    // hiding cut or folded some of its quads, whose bounds are then looked at as they are now where that could tell.
    const float least = kLeastBandSaving * screen * static_cast<float>(std::max(bands - 1, 1));
    const auto share = [&](const Rect& bounds, float area) {
      const Rect seen = bounds.Intersect(canvas);
      return AreaOf(seen) > 0 ? area * AreaOf(seen.Intersect(hidden)) / AreaOf(seen) : 0.0f;
    };
    float saved = 0;
    for (size_t at = batchPieces[index]; at < last && saved < least; ++at) {
      const Piece& piece = pieces[at];
      if (piece.hidden || !Reaches(piece.bounds, hidden)) continue;
      if (!piece.cut || piece.area < least) {
        saved += share(piece.bounds, piece.area);
        continue;
      }
      for (int quad = piece.firstQuad; quad < piece.firstQuad + piece.quadCount; ++quad) {
        saved += share(BoundsOf(std::span<const Vertex, 4>(vertices.begin() + quad * 4, 4)), quadAreas[quad]);
      }
    }
    if (saved < least) continue;
    batch.hidden = hidden;
    batch.bands = static_cast<uint8_t>(bands);
    calls += bands - 1;
  }
}

int DrawList::DrawCalls() const {
  int all = static_cast<int>(batches.size()) + BandCalls();
  // The front is laid over the frame in one call, once drawn; its batches are drawn only when it is new.
  if (front.still && front.kept) all = front.batches;
  if (front.still) ++all;
  if (!backdrop.still) return all;
  // The copy of the kept picture, and the whole backdrop once when it is new.
  if (backdrop.previous == 0) return all + 1;
  return 1 + backdrop.batches - backdrop.grownBatch + static_cast<int>(backdrop.redraws.size()) + all -
         backdrop.batches;
}

void DrawList::GatherMostAlone() {
  areas.clear();
  for (const Piece& piece : pieces) areas.push_back(piece.area);
  std::ranges::partial_sort(areas, areas.begin() + kMostDrawCalls, std::greater{});
  const auto fits = [&](int alone) { return areas[alone - 1] > 0 && Gather(areas[alone - 1], true) <= kMostDrawCalls; };
  // Gathering is greedy, and a piece alone only forbids calls that would hold it with others, so one more piece alone
  // never takes fewer calls: the most that fit are found by halving. Frames tend to be alike, and the last frame's
  // answer is tried first, so that most frames count once and gather once.
  constexpr int kMostAlone = kMostDrawCalls - 1;
  int low = 0, high = kMostAlone;
  const int guess = std::clamp(mostAlone, 0, kMostAlone);
  if (guess < kMostAlone && fits(guess + 1)) {
    low = guess + 1;
  } else {
    high = guess - 1;
    // The guess is then the answer if it fits at all; none alone is the answer of last resort.
    if (guess == 0) {
      Gather(kFar, false);
      return;
    }
    if (areas[guess - 1] > 0 && Gather(areas[guess - 1], false) <= kMostDrawCalls) return;
    batches.clear();
    batchPieces.clear();
  }
  while (low < high) {
    const int alone = (low + high + 1) / 2;
    if (fits(alone)) {
      low = alone;
    } else {
      high = alone - 1;
    }
  }
  mostAlone = low;
  Gather(low > 0 ? areas[low - 1] : kFar, false);
}

int DrawList::Gather(float alone, bool count) {
  if (!count) slotRuns.clear();
  int calls = 0, quads = 0, held = 0;
  bool gathering = false;
  std::array<Texture*, kTextureSlots> textures{};
  const std::optional<Material>* effect = nullptr;
  Batch* batch = nullptr;
  // The piece whose kind all in the call share, if they do; and the last piece in the call.
  const Piece* kind = nullptr;
  size_t lastTaken = pieces.size();
  const auto sameKind = [](const Piece& one, const Piece& other) {
    return one.texture == other.texture && one.program == other.program && one.opaque == other.opaque &&
           one.effect == other.effect;
  };
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Piece& piece = pieces[index];
    // The backdrop ends a call, so that it can be drawn apart.
    if (index == afterBackdrop || index == grownFrom || index == frontFrom) gathering = false, kind = nullptr;
    if (piece.hidden) {
      // Its quads are folded away; a call that gathers others may take them in passing, as they lie in between.
      gathering = gathering && quads + piece.quadCount <= kMaxBatchQuads;
      if (gathering) {
        quads += piece.quadCount;
        if (!count) batch->quadCount += piece.quadCount;
        lastTaken = index;
      }
      continue;
    }
    const bool ownCall = piece.area >= alone;
    int slot = 0;
    while (slot < held && textures[slot] != piece.texture) ++slot;
    // A piece drawn just as the call before it is drawn, right after it, goes with it even where it would be alone;
    // so does an opaque one after see-through ones, as the middle of a frame after its border, which blending leaves
    // as it is.
    const bool alike = kind && lastTaken + 1 == index &&
                       (sameKind(*kind, piece) || (piece.opaque && !kind->opaque && kind->Alike(piece, false))) &&
                       quads + piece.quadCount <= kMaxBatchQuads;
    const bool joins =
        alike || (gathering && !ownCall && *effect == piece.effect && quads + piece.quadCount <= kMaxBatchQuads &&
                  (!piece.texture || slot < held || held < kTextureSlots));
    lastTaken = index;
    if (joins && !alike) kind = kind && sameKind(*kind, piece) ? kind : nullptr;
    if (!joins) {
      kind = &piece;
      // Counting, it is enough to know that the frame takes too many.
      if (++calls > kMostDrawCalls && count) return calls;
      gathering = !ownCall;
      quads = held = slot = 0;
      effect = &piece.effect;
      if (!count) {
        batchPieces.push_back(index);
        batch = &batches.emplace_back(Batch{
            .firstQuad = piece.firstQuad, .effect = piece.effect, .program = piece.program, .opaque = piece.opaque});
      }
    } else if (!count) {
      // Pieces that differ only in their opacity keep their program.
      if (piece.program != batch->program || slot != 0) batch->program = Program::Mixed;
      batch->opaque = batch->opaque && piece.opaque;
    }
    quads += piece.quadCount;
    const bool newTexture = piece.texture && slot == held;
    if (newTexture) textures[held++] = piece.texture;
    if (count) continue;

    batch->quadCount += piece.quadCount;
    if (newTexture) {
      piece.texture->MarkUsed();
      batch->textures[batch->textureCount++] = piece.texture->shared_from_this();
    }
    // A piece's vertices share their slot, which is 0 as they are made, so one tells whether all need it.
    const auto slotByte = static_cast<uint8_t>(slot);
    if (slot != 0) slotRuns.push_back({piece.firstQuad, piece.quadCount, slotByte});
    if (vertices[piece.firstQuad * 4].slot != slotByte) SetSlot(vertices, piece.firstQuad, piece.quadCount, slotByte);
  }
  return calls;
}

double DrawList::Overdraw() const {
  const float visible = canvas.Size().x * canvas.Size().y;
  if (visible <= 0) return 0;
  const auto covered = [&](size_t first, const Rect& within) {
    Polygon quad;
    for (size_t index = first; index < first + 4; ++index) quad.Push({vertices[index].position});
    for (int axis : {0, 1}) quad = quad.Cut(axis, within.min[axis], 1).Cut(axis, within.max[axis], -1);
    return static_cast<double>(quad.Area());
  };
  double shaded = 0;
  size_t first = 0;
  if (backdrop.still) {
    // The kept picture is copied but where what is drawn over it hides it; before that, it is drawn whole when new, or
    // what it took in is drawn over it and what changed is drawn again.
    std::array<Rect, kMostCopied> copied;
    shaded = 0;
    for (const Rect& part : std::span(copied).first(Subtract(canvas, backdrop.Uncopied(), copied))) {
      shaded += AreaOf(part);
    }
    const size_t end = static_cast<size_t>(backdrop.quads) * 4;
    const size_t grown = backdrop.previous == 0 ? 0
                         : backdrop.grownBatch < backdrop.batches
                             ? static_cast<size_t>(batches[backdrop.grownBatch].firstQuad) * 4
                             : end;
    for (first = grown; first < end; first += 4) shaded += covered(first, canvas);
    if (backdrop.previous != 0) {
      for (const Backdrop::Redraw& redraw : backdrop.redraws) {
        const Rect& change = backdrop.changes[redraw.change];
        for (size_t quad = redraw.firstQuad * 4; quad < static_cast<size_t>(redraw.firstQuad + redraw.quadCount) * 4;
             quad += 4) {
          if (!BoundsOf(std::span<const Vertex, 4>(vertices.data() + quad, 4)).Intersect(change).Empty()) {
            shaded += covered(quad, change);
          }
        }
      }
    }
    first = end;
  }
  const size_t live = front.still ? static_cast<size_t>(front.quads) * 4 : vertices.size();
  for (; first + 3 < live; first += 4) shaded += covered(first, canvas);
  // What a batch drawn in bands leaves out.
  const auto [firstLive, endLive] = LiveBatches();
  for (const Batch& batch : std::span(batches).subspan(firstLive, endLive - firstLive)) {
    if (batch.hidden.Empty()) continue;
    for (size_t quad = batch.firstQuad * 4; quad < static_cast<size_t>(batch.firstQuad + batch.quadCount) * 4;
         quad += 4) {
      shaded -= covered(quad, batch.hidden);
    }
  }
  if (front.still) {
    // The front is drawn once into its picture when new, and laid over the frame where its quads are.
    if (!front.kept) {
      for (; first + 3 < vertices.size(); first += 4) shaded += covered(first, canvas);
    }
    std::array<Rect, kMostFrontPlaces> apart;
    for (const Rect& place : std::span(apart).first(Apart(front.Places(), apart))) {
      shaded += AreaOf(place.Intersect(canvas));
    }
  }
  return shaded / visible;
}

}  // namespace pellor
