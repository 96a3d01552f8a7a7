#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/render/texture.h"

namespace pellor {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

Rect BoundsOf(std::span<const Quad> quads) {
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  for (const Quad& quad : quads) {
    for (const MeshVertex& corner : quad) {
      bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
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

Rect BoundsOf(Corners quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const DrawList::Vertex& corner : quad) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

/// Whether the quad is its upright bounds, with a corner at each of theirs.
bool IsUpright(Corners quad, const Rect& bounds) {
  unsigned seen = 0;
  for (const DrawList::Vertex& corner : quad) {
    const bool right = corner.position.x == bounds.max.x, top = corner.position.y == bounds.max.y;
    if ((!right && corner.position.x != bounds.min.x) || (!top && corner.position.y != bounds.min.y)) return false;
    seen |= 1u << (right * 2 + top);
  }
  return seen == 0xF;
}

DrawList::Vertex Between(const DrawList::Vertex& from, const DrawList::Vertex& to, float t) {
  DrawList::Vertex between = from;
  between.position = Lerp(from.position, to.position, t);
  between.uv = Lerp(from.uv, to.uv, t);
  for (size_t index = 0; index < from.detail.size(); ++index)
    between.detail[index] = Lerp(from.detail[index], to.detail[index], t);
  for (size_t index = 0; index < from.color.size(); ++index)
    between.color[index] = static_cast<uint8_t>(std::lround(Lerp<float>(from.color[index], to.color[index], t)));
  return between;
}

/// Moves the side of an upright quad that lies at `edge` along `axis` to `to`, towards the opposite side.
void MoveSide(Corners quad, int axis, float edge, float to) {
  std::array<DrawList::Vertex, 4> before;
  std::ranges::copy(quad, before.begin());
  for (size_t index = 0; index < quad.size(); ++index) {
    if (before[index].position[axis] != edge) continue;
    for (const DrawList::Vertex& partner : before) {
      if (partner.position[axis] == edge || partner.position[1 - axis] != before[index].position[1 - axis]) continue;
      quad[index] = Between(before[index], partner, (to - edge) / (partner.position[axis] - edge));
    }
  }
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

/// Cuts off what the occluder hides of an upright quad, where it reaches across the quad's whole width or height.
void CutHidden(Corners quad, Rect& bounds, const Rect& occluder) {
  for (int axis : {0, 1}) {
    const int across = 1 - axis;
    if (occluder.min[across] > bounds.min[across] || occluder.max[across] < bounds.max[across]) continue;
    if (!EvenAlong(quad, axis)) continue;
    if (occluder.min[axis] <= bounds.min[axis] && occluder.max[axis] > bounds.min[axis] &&
        occluder.max[axis] < bounds.max[axis]) {
      MoveSide(quad, axis, bounds.min[axis], occluder.max[axis]);
      bounds.min[axis] = occluder.max[axis];
    } else if (occluder.max[axis] >= bounds.max[axis] && occluder.min[axis] < bounds.max[axis] &&
               occluder.min[axis] > bounds.min[axis]) {
      MoveSide(quad, axis, bounds.max[axis], occluder.min[axis]);
      bounds.max[axis] = occluder.min[axis];
    }
  }
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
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
  std::array<float, 3> detail{};
  std::optional<Material> effect;
  /// From the canvas to the unit square that an effect plays over.
  Affine toEffect;
};

void DrawList::Begin(const Rect& visibleCanvas) {
  canvas = visibleCanvas;
  vertices.clear();
  pieces.clear();
  batches.clear();
  afterBackdrop = 0;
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
                   const Material& material, bool opaque) {
  Brush brush{.texture = texture,
              .tint = tint,
              .source = texture ? Source::Picture : Source::Solid,
              .additive = material.shading == Shading::Additive,
              .grey = material.shading == Shading::Grey ? ToByte(material.amount) : uint8_t{0},
              .opaque = opaque};
  if (material.shading == Shading::Dissolve || material.shading == Shading::Highlight) {
    const Rect bounds = BoundsOf(quads);
    if (bounds.Empty()) return;
    const Vec2 size = bounds.Size();
    const std::optional<Affine> toEffect = (transform * Affine{{size.x, 0}, {0, size.y}, bounds.min}).Inverse();
    if (!toEffect) return;
    brush.effect = material;
    brush.toEffect = *toEffect;
    brush.detail[2] = size.x / size.y;
  }
  Paint(brush, quads, transform);
}

void DrawList::AddField(Texture& field, std::span<const Quad> quads, const Affine& transform, const Color& tint,
                        const FieldEdge& edge) {
  Paint({.texture = &field, .tint = tint, .source = Source::Field, .detail = {edge.level, edge.softness, edge.slope}},
        quads, transform);
}

void DrawList::Paint(const Brush& brush, std::span<const Quad> quads, const Affine& transform) {
  if (brush.tint.a <= 0 || clip.Empty()) return;
  for (Quad quad : quads) {
    for (MeshVertex& corner : quad) corner.position = transform.Apply(corner.position);
    const Rect bounds = BoundsOf({&quad, 1});
    if (bounds.Intersect(clip).Empty()) continue;
    if (cut.Contains(bounds.min) && cut.Contains(bounds.max)) {
      Emit(brush, quad);
    } else {
      EmitClipped(brush, quad);
    }
  }
}

void DrawList::EmitClipped(const Brush& brush, const Quad& quad) {
  for (int half : {1, 2}) {
    Polygon part{{quad[0], quad[half], quad[half + 1]}, 3};
    for (int axis : {0, 1}) part = part.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);
    const auto& fan = part.corners;
    for (size_t next = 1; next + 1 < part.count; next += 2) {
      Emit(brush, {fan[0], fan[next], fan[next + 1], fan[std::min(next + 2, part.count - 1)]});
    }
  }
}

void DrawList::Emit(const Brush& brush, const Quad& quad) {
  bool opaque = brush.opaque && !brush.effect;
  float twiceArea = 0;
  for (size_t index = 0; index < quad.size(); ++index) {
    const MeshVertex& corner = quad[index];
    const Vec2 next = quad[(index + 1) % quad.size()].position;
    twiceArea += corner.position.x * next.y - next.x * corner.position.y;
    const Color color = corner.color * brush.tint;
    const float alpha = Clamp01(color.a);
    Vertex& vertex = vertices.emplace_back(Vertex{
        corner.position,
        corner.uv,
        brush.detail,
        {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(brush.additive ? 0 : alpha)},
        0,
        brush.source,
        brush.grey});
    if (brush.effect) {
      const Vec2 place = brush.toEffect.Apply(corner.position);
      vertex.detail = {place.x, place.y, brush.detail[2]};
    }
    opaque = opaque && vertex.color[3] == 255;
  }
  Piece& piece = PieceFor(brush, opaque);
  ++piece.quadCount;
  piece.area += std::abs(twiceArea) * 0.5f;
  const std::span bytes = std::as_bytes(std::span(vertices).last(4));
  static_assert(sizeof(Vertex) * 4 % sizeof(uint64_t) == 0);
  for (size_t at = 0; at < bytes.size(); at += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof(word));
    piece.hash = (piece.hash ^ word) * 0x9E3779B97F4A7C15;
    piece.hash ^= piece.hash >> 29;
  }
}

DrawList::Piece& DrawList::PieceFor(const Brush& brush, bool opaque) {
  const Program program = brush.effect || brush.grey > 0  ? Program::Mixed
                          : brush.source == Source::Solid ? Program::Solid
                          : brush.source == Source::Field ? Program::Field
                                                          : Program::Picture;
  if (!pieces.empty()) {
    Piece& last = pieces.back();
    if (last.texture == brush.texture && last.program == program && last.opaque == opaque &&
        last.effect == brush.effect && last.quadCount < kMaxBatchQuads) {
      return last;
    }
  }
  return pieces.emplace_back(Piece{.firstQuad = static_cast<int>(vertices.size() / 4) - 1,
                                   .texture = brush.texture,
                                   .program = program,
                                   .opaque = opaque,
                                   .effect = brush.effect});
}

void DrawList::DropHidden(size_t fromPiece) {
  occluders.clear();
  Rect reach{Vec2(kFar), Vec2(-kFar)};
  const float leastOccluder = kLeastOccluder * canvas.Size().x * canvas.Size().y;
  const auto size = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
  for (size_t pieceIndex = pieces.size(); pieceIndex-- > fromPiece;) {
    Piece& piece = pieces[pieceIndex];
    if (occluders.empty() && !piece.opaque) continue;
    const float share = piece.area / static_cast<float>(piece.quadCount);
    bool shown = false;
    for (int quadIndex = piece.firstQuad + piece.quadCount; quadIndex-- > piece.firstQuad;) {
      const std::span<Vertex, 4> quad(vertices.begin() + quadIndex * 4, 4);
      Rect bounds = BoundsOf(quad);
      if (!piece.opaque && bounds.Intersect(reach).Empty()) {
        shown = true;
        continue;
      }
      if (std::ranges::any_of(occluders, [&](const Rect& occluder) { return Covers(occluder, bounds); })) {
        // Folded to a point, it costs the graphics chip nothing and the quads around it keep their places.
        for (Vertex& corner : quad) corner.position = quad[0].position;
        piece.area -= share;
        continue;
      }
      shown = true;
      // What is cut off lies behind another occluder, so the whole quad may hide what is behind it.
      const Rect whole = bounds;
      const bool upright = IsUpright(quad, bounds);
      if (upright && !piece.effect) {
        for (const Rect& occluder : occluders) CutHidden(quad, bounds, occluder);
        piece.area -= size(whole) - size(bounds);
      }
      if (!piece.opaque || !upright || size(whole) < leastOccluder) continue;
      reach = {glm::min(reach.min, whole.min), glm::max(reach.max, whole.max)};
      if (occluders.size() < kMostOccluders) {
        occluders.push_back(whole);
      } else if (Rect& smallest = *std::ranges::min_element(occluders, {}, size); size(smallest) < size(whole)) {
        smallest = whole;
      }
    }
    piece.hidden = !shown;
  }
}

size_t DrawList::StillPieces() const {
  size_t still = 0;
  float area = 0;
  while (still < pieces.size() && still < lastPieces.size() && pieces[still] == lastPieces[still] &&
         !pieces[still].effect) {
    area += pieces[still++].area;
  }
  // Keeping them costs a screen's worth of video memory and a copy each frame.
  return area >= kLeastBackdrop * canvas.Size().x * canvas.Size().y ? still : 0;
}

void DrawList::FindBackdrop(size_t still) {
  const int quads = still > 0 ? pieces[still - 1].firstQuad + pieces[still - 1].quadCount : 0;
  if (quads == 0 || quads != backdrop.quads || !backdrop.still) {
    static std::atomic<uint64_t> generations;
    backdrop.generation = ++generations;
  }
  backdrop.quads = quads;
  backdrop.still = quads > 0;
  backdrop.batches = 0;
  while (backdrop.batches < DrawCalls() && batches[backdrop.batches].firstQuad < quads) ++backdrop.batches;
}

void DrawList::End() {
  batches.clear();
  // The hashes are of the quads as made, so the pieces are kept before any is cut.
  const size_t still = StillPieces();
  lastPieces = pieces;
  afterBackdrop = still;
  DropHidden(still);
  if (pieces.size() <= kMostDrawCalls) {
    Gather(0, false);
  } else {
    areas.clear();
    for (const Piece& piece : pieces) areas.push_back(piece.area);
    std::ranges::partial_sort(areas, areas.begin() + kMostDrawCalls, std::greater{});
    // The more pieces keep a call of their own, the more calls; find the most that fit.
    int fits = 0;
    for (int low = 1, high = kMostDrawCalls - 1; low <= high;) {
      const int alone = (low + high) / 2;
      if (areas[alone - 1] > 0 && Gather(areas[alone - 1], true) <= kMostDrawCalls) {
        fits = alone;
        low = alone + 1;
      } else {
        high = alone - 1;
      }
    }
    Gather(fits > 0 ? areas[fits - 1] : kFar, false);
  }
  FindBackdrop(still);
}

int DrawList::Gather(float alone, bool count) {
  int calls = 0, quads = 0, held = 0;
  bool gathering = false;
  std::array<Texture*, kTextureSlots> textures{};
  const std::optional<Material>* effect = nullptr;
  Batch* batch = nullptr;
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Piece& piece = pieces[index];
    // The backdrop ends a call, so that it can be drawn apart.
    if (index == afterBackdrop) gathering = false;
    if (piece.hidden) {
      // Its quads are folded away; a call that gathers others may take them in passing, as they lie in between.
      gathering = gathering && quads + piece.quadCount <= kMaxBatchQuads;
      if (gathering) {
        quads += piece.quadCount;
        if (!count) batch->quadCount += piece.quadCount;
      }
      continue;
    }
    const bool ownCall = piece.area >= alone;
    int slot = 0;
    while (slot < held && textures[slot] != piece.texture) ++slot;
    const bool joins = gathering && !ownCall && *effect == piece.effect && quads + piece.quadCount <= kMaxBatchQuads &&
                       (!piece.texture || slot < held || held < kTextureSlots);
    if (!joins) {
      ++calls;
      gathering = !ownCall;
      quads = held = slot = 0;
      effect = &piece.effect;
      if (!count) {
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
    const auto slotByte = static_cast<uint8_t>(slot);
    for (int index = piece.firstQuad * 4; index < (piece.firstQuad + piece.quadCount) * 4; ++index) {
      vertices[index].slot = slotByte;
    }
  }
  return calls;
}

double DrawList::Overdraw() const {
  const float visible = canvas.Size().x * canvas.Size().y;
  if (visible <= 0) return 0;
  // A kept backdrop is drawn as one picture.
  double covered = backdrop.still ? visible : 0;
  for (size_t first = backdrop.still ? backdrop.quads * 4 : 0; first + 3 < vertices.size(); first += 4) {
    Polygon quad;
    for (size_t index = first; index < first + 4; ++index) quad.Push({vertices[index].position});
    for (int axis : {0, 1}) quad = quad.Cut(axis, canvas.min[axis], 1).Cut(axis, canvas.max[axis], -1);
    covered += quad.Area();
  }
  return covered / visible;
}

}  // namespace pellor
