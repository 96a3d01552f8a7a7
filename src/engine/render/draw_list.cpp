#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/render/backdrop_choice.h"
#include "engine/render/bands.h"
#include "engine/render/canvas_rects.h"
#include "engine/render/frame_steps.h"
#include "engine/render/gather.h"
#include "engine/render/hiding.h"
#include "engine/render/kept_backdrop.h"
#include "engine/render/kept_front.h"
#include "engine/render/texture.h"

namespace pellor {

using namespace canvas_rects;

// Copied by the thousand each frame, vertices are best copied as bytes.
static_assert(std::is_trivial_v<DrawList::Vertex>);

namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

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

[[gnu::always_inline]] inline Rect BoundsOf(std::span<const DrawList::Vertex, 4> quad) { return BoundsOfCorners(quad); }

/// Copies the vertices in runs of a couple of kilobytes, which the C library moves through vector registers. Past a few
/// kilobytes it moves them as one string, which takes no less work but counts as an instruction a byte under callgrind,
/// where the work of a frame is measured.
void CopyVertices(std::span<const DrawList::Vertex> from, std::vector<DrawList::Vertex>& to) {
  constexpr size_t kRun = 2048 / sizeof(DrawList::Vertex);
  to.clear();
  for (size_t first = 0; first < from.size(); first += kRun) {
    const auto run = from.subspan(first, std::min(kRun, from.size() - first));
    to.insert(to.end(), run.begin(), run.end());
  }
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

void DrawList::Begin(const Rect& visibleCanvas, float seconds, int mostCalls) {
  static std::atomic<uint64_t> frames;
  frameBefore = std::exchange(frame, ++frames);
  canvasBefore = canvas;
  canvas = visibleCanvas;
  canvasAsBefore = std::memcmp(&canvas, &canvasBefore, sizeof canvas) == 0;
  leastApartArea = tuning::kLeastApart * AreaOf(canvas);
  this->mostCalls = mostCalls;
  // The clock may jump back; stillness never does.
  this->seconds = std::max(seconds, 0.0f);
  // The frame before's pieces are weighed against the next, and its drawing stands for the next if nothing changes.
  std::swap(thisFrame, lastFrame);
  thisFrame.made.clear();
  thisFrame.drawn.clear();
  thisFrame.quadAreas.clear();
  thisFrame.pieces.clear();
  thisFrame.batches.clear();
  thisFrame.batchPieces.clear();
  thisFrame.canvas = canvas;
  ended = false;
  moreCovers.clear();
  // Holding its textures would keep pictures alive that nothing draws any more. A frame drawn just as this one takes
  // them again, and they are alive then, since it draws them too.
  lastFrame.textures.resize(lastFrame.batches.size());
  for (size_t index = 0; index < lastFrame.batches.size(); ++index) {
    Batch& batch = lastFrame.batches[index];
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      lastFrame.textures[index][slot] = batch.textures[slot].get();
      batch.textures[slot] = nullptr;
    }
  }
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
  addedFrom = thisFrame.made.size() / 4;
  if (!memo) return Paint(brush, quads, transform);
  const int first = static_cast<int>(thisFrame.made.size() / 4);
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
    for (size_t quad = first; quad < thisFrame.quadAreas.size(); ++quad) area += thisFrame.quadAreas[quad];
    memo->area = area;
  }
  // Every field is written, but the area of quads copied as they were, so the memo needs no clearing first.
  memo->frame = frame;
  memo->firstQuad = first;
  memo->quadCount = static_cast<int>(thisFrame.made.size() / 4) - first;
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
      static_cast<size_t>(memo.firstQuad + memo.quadCount) > lastFrame.quadAreas.size()) {
    return false;
  }
  if (brush.tint.a <= 0 || clip.Empty()) return true;
  const int first = static_cast<int>(thisFrame.made.size() / 4), count = memo.quadCount;
  const auto made = lastFrame.made.begin() + memo.firstQuad * 4;
  thisFrame.made.insert(thisFrame.made.end(), made, made + count * 4);
  const auto areas = lastFrame.quadAreas.begin() + memo.firstQuad;
  thisFrame.quadAreas.insert(thisFrame.quadAreas.end(), areas, areas + count);
  painted = {.firstPiece = thisFrame.pieces.size()};
  // Quads that went into one piece together go into the one they join now, as they would one by one.
  Piece* joined = !thisFrame.pieces.empty() && Joins(thisFrame.pieces.back(), brush, memo.opaqueQuads)
                      ? &thisFrame.pieces.back()
                      : nullptr;
  if (count > 0 && memo.together && (joined ? joined->quadCount : 0) + count <= kMaxBatchQuads) {
    Piece& piece = joined ? *joined : NewPiece(brush, memo.opaqueQuads, first);
    // Copied in a row with what it joins, the piece is still a copy of the frame before's quads.
    piece.copiedFrom = !joined ? memo.firstQuad
                       : piece.copiedFrom >= 0 && piece.copiedFrom + piece.quadCount == memo.firstQuad
                           ? piece.copiedFrom
                           : -1;
    piece.quadCount += count;
    if (joined) {
      for (int quad = first; quad < first + count; ++quad) piece.area += thisFrame.quadAreas[quad];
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
    const std::span<const Vertex, 4> corners(thisFrame.made.data() + quad * 4, 4);
    Place(brush, opaque && std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color[3] == 255; }),
          quad, BoundsOf(corners));
  }
  if (painted.large) thisFrame.pieces.back().closed = true;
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
  addedFrom = thisFrame.made.size() / 4;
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
    painted = {.firstPiece = thisFrame.pieces.size()};
    if (brush.tint.a <= 0 || clip.Empty()) continue;
    PaintPlaced(brush, quads[index]);
    if (painted.large) thisFrame.pieces.back().closed = true;
  }
}

void DrawList::Paint(const Brush& brush, std::span<const Quad> quads, const Affine& transform) {
  painted = {.firstPiece = thisFrame.pieces.size()};
  if (brush.tint.a <= 0 || clip.Empty()) return;
  for (Quad quad : quads) {
    for (MeshVertex& corner : quad) corner.position = transform.Apply(corner.position);
    PaintPlaced(brush, quad);
  }
  if (painted.large) thisFrame.pieces.back().closed = true;
}

void DrawList::Hide(const Rect& area, bool beyond) {
  // The last piece holds the last quad that the `Add` made, if it made any.
  if (thisFrame.made.size() / 4 <= addedFrom || thisFrame.pieces.empty()) return;
  Piece& piece = thisFrame.pieces.back();
  // Additive quads carry no alpha, so their first corner tells too.
  if ((piece.effect && !TraitsOf(piece.effect->shading).hides) ||
      thisFrame.made[static_cast<size_t>(piece.firstQuad + piece.quadCount - 1) * 4].color[3] != 255) {
    return;
  }
  const Rect hidden = area.Intersect(clip).Intersect(canvas);
  if (hidden.Empty()) return;
  if (beyond) {
    moreCovers.push_back({thisFrame.pieces.size() - 1, hidden});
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
  Piece& piece = thisFrame.pieces.emplace_back();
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
    thisFrame.made.push_back(vertex);
  }
  const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
  float twiceArea = 0;
  twiceArea += a.x * b.y - b.x * a.y;
  twiceArea += b.x * c.y - c.x * b.y;
  twiceArea += c.x * d.y - d.x * c.y;
  twiceArea += d.x * a.y - a.x * d.y;
  // The screen's edges cut for free, so only what is on the screen counts.
  thisFrame.quadAreas.push_back(std::min(std::abs(twiceArea) * 0.5f, AreaOf(bounds.Intersect(canvas))));
  Place(brush, opaque, static_cast<int>(thisFrame.made.size() / 4) - 1, bounds);
}

[[gnu::always_inline]] inline void DrawList::Place(const Brush& brush, bool opaque, int quad, const Rect& bounds) {
  const float area = thisFrame.quadAreas[quad];
  // A picture with a large quad is a piece of its own, so that one that moves does not keep those beside it from being
  // kept, nor one that stays from being kept without them.
  const bool large = area >= leastApartArea;
  const bool apart = large && !painted.large && thisFrame.pieces.size() == painted.firstPiece;
  Piece& piece = !apart && !thisFrame.pieces.empty() && Joins(thisFrame.pieces.back(), brush, opaque)
                     ? thisFrame.pieces.back()
                     : NewPiece(brush, opaque, quad);
  painted.large = painted.large || large;
  painted.bounds = Around(painted.bounds, bounds);
  painted.opaqueQuads += opaque;
  piece.copiedFrom = -1;
  ++piece.quadCount;
  piece.area += area;
  piece.bounds = Around(piece.bounds, bounds);
}

void DrawList::End() {
  ended = true;
  thisFrame.batches.clear();
  thisFrame.batchPieces.clear();
  // Pieces and quads are weighed against the frame before as they were made, before any is cut.
  const FramesAsMade made{
      .pieces = thisFrame.pieces,
      .lastPieces = canvas == lastFrame.canvas ? std::span<const Piece>(lastFrame.pieces) : std::span<const Piece>(),
      .vertices = thisFrame.made,
      .lastVertices = lastFrame.made,
      .canvas = canvas,
      .seconds = seconds,
      .lastKept = lastKept,
      .wary = secondsSinceGivenBack < tuning::kLeastStillSeconds};
  const BackdropEnd end = ChooseBackdrop(made);
  frontFrom = ChooseFront(made, end.pieces, front);
  secondsSinceGivenBack = !end.continues && lastKept > 0 && end.pieces > 0
                              ? 0
                              : std::min(secondsSinceGivenBack + seconds, tuning::kLeastStillSeconds);
  afterBackdrop = end.pieces;
  grownFrom = end.continues ? end.grownFrom : end.pieces;
  // Every quad as it was made the frame before, the quads as they were cut and gathered then stand.
  const bool asLast =
      end.continues && grownFrom == end.pieces && end.unchanged && end.pieces == thisFrame.pieces.size();
  if (asLast) {
    DrawAsLast();
  } else {
    // Hiding and gathering change the quads as drawn; those as made are kept to weigh the next frame against.
    CopyVertices(thisFrame.made, thisFrame.drawn);
    HideAll(end);
    const GatherFrame gathering{.pieces = thisFrame.pieces,
                                .vertices = thisFrame.drawn,
                                .afterBackdrop = afterBackdrop,
                                .grownFrom = grownFrom,
                                .frontFrom = frontFrom};
    mostAlone = GatherMostAlone(gathering, mostAlone, areas, {thisFrame.batches, thisFrame.batchPieces});
  }
  FindFrontBatch();
  lastKept = FindKeptBackdrop({.pieces = thisFrame.pieces,
                               .batches = thisFrame.batches,
                               .batchPieces = thisFrame.batchPieces,
                               .vertices = thisFrame.drawn,
                               .canvas = canvas,
                               .grownFrom = grownFrom,
                               .mostCalls = mostCalls,
                               .front = &front},
                              end, end.continues, backdrop);
  // Drawn as the last, its batches keep their bands.
  if (!asLast) FindBands(BandsOfThisFrame());
  PlanSteps();
}

BandFrame DrawList::BandsOfThisFrame() {
  const auto [first, live] = LiveBatches(static_cast<int>(thisFrame.batches.size()), backdrop, front);
  return {.batches = thisFrame.batches,
          .batchPieces = thisFrame.batchPieces,
          .pieces = thisFrame.pieces,
          .vertices = thisFrame.drawn,
          .quadAreas = thisFrame.quadAreas,
          .behind = behind,
          .canvas = canvas,
          .first = first,
          .end = live,
          .calls = DrawCalls(),
          .mostCalls = mostCalls};
}

void DrawList::DrawAsLast() {
  std::swap(thisFrame.drawn, lastFrame.drawn);
  std::swap(thisFrame.batches, lastFrame.batches);
  std::swap(thisFrame.batchPieces, lastFrame.batchPieces);
  for (size_t index = 0; index < thisFrame.pieces.size(); ++index) {
    thisFrame.pieces[index].hidden = lastFrame.pieces[index].hidden;
    thisFrame.pieces[index].area = lastFrame.pieces[index].area;
  }
  // Each batch takes its textures again in the order in which its pieces first drew them.
  for (size_t index = 0; index < thisFrame.batches.size(); ++index) {
    Batch& batch = thisFrame.batches[index];
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      Texture* texture = lastFrame.textures[index][slot];
      texture->MarkUsed();
      batch.textures[slot] = texture->shared_from_this();
    }
  }
}

void DrawList::HideAll(const BackdropEnd& end) {
  const HidingFrame hiding{
      .pieces = thisFrame.pieces, .vertices = thisFrame.drawn, .moreCovers = moreCovers, .canvas = canvas};
  const HidingResults hidden{.occluders = occluders, .behind = behind};
  DropHidden(hiding, end.pieces, thisFrame.pieces.size(), {}, hidden);
  // The opaque places drawn after the backdrop, a unit inside for the rounding of their edges, largest first.
  backdrop.uncopiedCount = 0;
  for (const Rect& occluder : occluders) {
    const Rect inside = Rect{occluder.min + kMargin, occluder.max - kMargin}.Intersect(canvas);
    if (!inside.Empty()) backdrop.uncopied[backdrop.uncopiedCount++] = inside;
  }
  std::sort(backdrop.uncopied.begin(), backdrop.uncopied.begin() + backdrop.uncopiedCount,
            [](const Rect& one, const Rect& other) { return AreaOf(one) > AreaOf(other); });
  // The kept picture holds the whole backdrop, so only pieces of the backdrop hide any of it.
  if (end.pieces > 0 && (!end.continues || grownFrom < end.pieces)) {
    DropHidden(hiding, 0, end.pieces, {}, hidden);
  } else if (end.pieces > 0 && end.changeCount > 0) {
    // Only the places that changed are drawn again, and only what reaches them need be looked at.
    std::array<Rect, tuning::kMostBackdropChanges> places;
    for (int change = 0; change < end.changeCount; ++change) {
      places[change] = {end.changes[change].min - kMargin, end.changes[change].max + kMargin};
    }
    DropHidden(hiding, 0, end.pieces, std::span(places).first(end.changeCount), hidden);
  }
}

void DrawList::FindFrontBatch() {
  if (!front.still) return;
  front.batches = 0;
  while (front.batches < static_cast<int>(thisFrame.batches.size()) &&
         thisFrame.batches[front.batches].firstQuad < front.quads) {
    ++front.batches;
  }
}

int DrawList::DrawCalls() const { return DrawCallsOf(thisFrame.batches, backdrop, front); }

double DrawList::Overdraw() const {
  const float visible = canvas.Size().x * canvas.Size().y;
  if (visible <= 0) return 0;
  const auto covered = [&](size_t first, const Rect& within) {
    Polygon quad;
    for (size_t index = first; index < first + 4; ++index) quad.Push({thisFrame.drawn[index].position});
    for (int axis : {0, 1}) quad = quad.Cut(axis, within.min[axis], 1).Cut(axis, within.max[axis], -1);
    return static_cast<double>(quad.Area());
  };
  double shaded = 0;
  size_t first = 0;
  if (backdrop.still) {
    // The kept picture is copied but where what is drawn over it hides it; before that, it is drawn whole when new, or
    // what it took in is drawn over it and what changed is drawn again.
    std::array<Rect, tuning::kMostCopied> copied;
    shaded = 0;
    for (const Rect& part : std::span(copied).first(Subtract(canvas, backdrop.Uncopied(), copied))) {
      shaded += AreaOf(part);
    }
    const size_t end = static_cast<size_t>(backdrop.quads) * 4;
    const size_t grown = backdrop.previous == 0 ? 0
                         : backdrop.grownBatch < backdrop.batches
                             ? static_cast<size_t>(thisFrame.batches[backdrop.grownBatch].firstQuad) * 4
                             : end;
    for (first = grown; first < end; first += 4) shaded += covered(first, canvas);
    if (backdrop.previous != 0) {
      for (const Backdrop::Redraw& redraw : backdrop.redraws) {
        const Rect& change = backdrop.changes[redraw.change];
        for (size_t quad = redraw.firstQuad * 4; quad < static_cast<size_t>(redraw.firstQuad + redraw.quadCount) * 4;
             quad += 4) {
          if (!BoundsOf(std::span<const Vertex, 4>(thisFrame.drawn.data() + quad, 4)).Intersect(change).Empty()) {
            shaded += covered(quad, change);
          }
        }
      }
    }
    first = end;
  }
  const size_t live = front.still ? static_cast<size_t>(front.quads) * 4 : thisFrame.drawn.size();
  for (; first + 3 < live; first += 4) shaded += covered(first, canvas);
  // What a batch drawn in bands leaves out.
  const auto [firstLive, endLive] = LiveBatches(static_cast<int>(thisFrame.batches.size()), backdrop, front);
  for (const Batch& batch : std::span(thisFrame.batches).subspan(firstLive, endLive - firstLive)) {
    if (batch.hidden.Empty()) continue;
    for (size_t quad = batch.firstQuad * 4; quad < static_cast<size_t>(batch.firstQuad + batch.quadCount) * 4;
         quad += 4) {
      shaded -= covered(quad, batch.hidden);
    }
  }
  if (front.still) {
    // The front is drawn once into its picture when new, and laid over the frame where its quads are.
    if (!front.kept) {
      for (; first + 3 < thisFrame.drawn.size(); first += 4) shaded += covered(first, canvas);
    }
    std::array<Rect, tuning::kMostFrontPlaces> apart;
    for (const Rect& place : std::span(apart).first(Apart(front.Places(), apart))) {
      shaded += AreaOf(place.Intersect(canvas));
    }
  }
  return shaded / visible;
}

}  // namespace pellor
