#include "engine/render/draw_list.h"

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

}  // namespace

/// What the quads of one `Add` have in common.
struct DrawList::Brush {
  Texture* texture = nullptr;
  Color tint;
  Source source = Source::Solid;
  bool additive = false;
  uint8_t grey = 0;
  std::array<float, 3> detail{};
  std::optional<Material> effect;
  /// From the canvas to the unit square that an effect plays over.
  Affine toEffect;
};

void DrawList::Begin(const Rect& visibleCanvas) {
  canvas = visibleCanvas;
  vertices.clear();
  batches.clear();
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
                   const Material& material) {
  Brush brush{.texture = texture,
              .tint = tint,
              .source = texture ? Source::Picture : Source::Solid,
              .additive = material.shading == Shading::Additive,
              .grey = material.shading == Shading::Grey ? ToByte(material.amount) : uint8_t{0}};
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
  const uint8_t slot = ReserveQuad(brush);
  for (const MeshVertex& corner : quad) {
    const Color color = corner.color * brush.tint;
    const float alpha = Clamp01(color.a);
    Vertex& vertex = vertices.emplace_back(Vertex{
        corner.position,
        corner.uv,
        brush.detail,
        {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(brush.additive ? 0 : alpha)},
        slot,
        brush.source,
        brush.grey});
    if (brush.effect) {
      const Vec2 place = brush.toEffect.Apply(corner.position);
      vertex.detail = {place.x, place.y, brush.detail[2]};
    }
  }
}

/// Makes room in the last batch, or in a new one, and tells which slot holds the brush's texture there.
uint8_t DrawList::ReserveQuad(const Brush& brush) {
  const auto startBatch = [&] {
    batches.push_back({.firstQuad = static_cast<int>(vertices.size() / 4), .effect = brush.effect});
  };
  if (batches.empty() || batches.back().quadCount == kMaxBatchQuads || batches.back().effect != brush.effect) {
    startBatch();
  }
  int slot = 0;
  if (brush.texture) {
    while (slot < batches.back().textureCount && batches.back().textures[slot].get() != brush.texture) ++slot;
    if (slot == kTextureSlots) {
      startBatch();
      slot = 0;
    }
    Batch& batch = batches.back();
    if (slot == batch.textureCount) {
      brush.texture->MarkUsed();
      batch.textures[batch.textureCount++] = brush.texture->shared_from_this();
    }
  }
  ++batches.back().quadCount;
  return static_cast<uint8_t>(slot);
}

}  // namespace pellor
