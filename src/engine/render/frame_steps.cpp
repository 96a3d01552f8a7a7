#include "engine/render/frame_steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace pellor {
namespace {

/// The area of the part of a convex polygon of up to four corners that lies within the rectangle.
double AreaWithin(const std::array<Vec2, 4>& quad, const Rect& within) {
  // Each of the rectangle's sides adds at most one corner.
  std::array<Vec2, 8> corners, kept;
  std::ranges::copy(quad, corners.begin());
  size_t count = quad.size();
  for (int axis : {0, 1}) {
    for (const float side : {1.0f, -1.0f}) {
      const float limit = side > 0 ? within.min[axis] : within.max[axis];
      size_t keptCount = 0;
      for (size_t index = 0; index < count; ++index) {
        const Vec2 from = corners[index], to = corners[(index + 1) % count];
        const float fromDepth = (from[axis] - limit) * side, toDepth = (to[axis] - limit) * side;
        if (fromDepth >= 0 && keptCount < kept.size()) kept[keptCount++] = from;
        if (fromDepth * toDepth < 0 && keptCount < kept.size()) {
          kept[keptCount++] = Lerp(from, to, fromDepth / (fromDepth - toDepth));
        }
      }
      corners = kept;
      count = keptCount;
    }
  }
  double twice = 0;
  for (size_t index = 0; index < count; ++index) {
    const Vec2 from = corners[index], to = corners[(index + 1) % count];
    twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
  }
  return std::abs(twice) * 0.5;
}

/// The software GL driver's blocks are this many pixels a side.
constexpr int kShadedBlock = 4;

/// `Coverage::blockPixels` of a triangle, within the whole pixels of `within`. A pixel whose centre lies on an edge is
/// the triangle's where that is its left or bottom edge, so that two triangles that share an edge take each such pixel
/// once between them.
double BlockPixels(const std::array<Vec2, 3>& corners, const Rect& within, int screenHeight) {
  const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  const int firstRow = std::max(static_cast<int>(std::ceil(low - 0.5f)), static_cast<int>(within.min.y));
  const int endRow = std::min(static_cast<int>(std::ceil(high - 0.5f)), static_cast<int>(within.max.y));
  // The blocks' columns that each row of a row of blocks covers, first and last.
  std::array<glm::ivec2, kShadedBlock> spans;
  size_t spanCount = 0;
  int blockRow = -1;
  int blocks = 0;
  const auto countBlockRow = [&] {
    std::sort(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(spanCount),
              [](glm::ivec2 one, glm::ivec2 other) { return one.x < other.x; });
    int counted = -1;
    for (const glm::ivec2 span : std::span(spans).first(spanCount)) {
      blocks += std::max(span.y - std::max(span.x - 1, counted), 0);
      counted = std::max(counted, span.y);
    }
    spanCount = 0;
  };
  for (int row = firstRow; row < endRow; ++row) {
    const float centre = static_cast<float>(row) + 0.5f;
    float left = std::numeric_limits<float>::infinity(), right = -left;
    for (size_t index = 0; index < corners.size(); ++index) {
      const Vec2 from = corners[index], to = corners[(index + 1) % corners.size()];
      if (centre < std::min(from.y, to.y) || centre >= std::max(from.y, to.y)) continue;
      const float x = from.x + (to.x - from.x) * (centre - from.y) / (to.y - from.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    const int firstColumn = std::max(static_cast<int>(std::ceil(left - 0.5f)), static_cast<int>(within.min.x));
    const int endColumn = std::min(static_cast<int>(std::ceil(right - 0.5f)), static_cast<int>(within.max.x));
    if (left >= right || firstColumn >= endColumn) continue;
    // The driver lays its blocks from the top of the window.
    if (const int fromTop = (screenHeight - 1 - row) / kShadedBlock; fromTop != blockRow) {
      countBlockRow();
      blockRow = fromTop;
    }
    spans[spanCount++] = {firstColumn / kShadedBlock, (endColumn - 1) / kShadedBlock};
  }
  countBlockRow();
  return static_cast<double>(blocks) * kShadedBlock * kShadedBlock;
}

/// Whether any triangle of the quads of this texture slot takes more than one texel across a pixel, along either axis
/// of the screen. A picture that none does is magnified wherever it is drawn, so filtering its full size alone gives
/// the same pixels as filtering through its mipmaps, and costs the graphics chip less. The shader leans half a level to
/// the sharper mipmap, which leaves room for a driver that puts the scale up to the square root of two too high; the
/// software driver works it out exactly.
bool Shrinks(std::span<const DrawList::Vertex> corners, int slot, Vec2 pixelsPerUnit, Vec2 texels) {
  // Past rounding, a picture drawn at its own size still counts as not shrunk.
  constexpr float kMostSquaredScale = 1.0001f;
  for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
    const std::span<const DrawList::Vertex, 4> quad = corners.subspan(first).first<4>();
    if (quad[0].slot != slot) continue;
    for (const std::array<int, 3>& triangle : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
      const DrawList::Vertex& origin = quad[triangle[0]];
      const glm::mat2 places((quad[triangle[1]].position - origin.position) * pixelsPerUnit,
                             (quad[triangle[2]].position - origin.position) * pixelsPerUnit);
      // A triangle folded flat covers no pixel.
      if (glm::determinant(places) == 0) continue;
      const glm::mat2 texelsAlong =
          glm::mat2((quad[triangle[1]].uv - origin.uv) * texels, (quad[triangle[2]].uv - origin.uv) * texels) *
          glm::inverse(places);
      if (std::max(glm::dot(texelsAlong[0], texelsAlong[0]), glm::dot(texelsAlong[1], texelsAlong[1])) >
          kMostSquaredScale) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void RenderCounts::Add(Program program, const Coverage& covered) {
  ++drawCalls;
  pixels += covered.pixels;
  blockPixels += covered.blockPixels;
  if (program == Program::Mixed) fullShaderPixels += covered.pixels;
}

bool HasMipmaps(const Texture& texture, Mipmaps mipmaps) {
  const glm::ivec2 size = texture.Size();
  return mipmaps != Mipmaps::None && !texture.IsPatchwork() &&
         (mipmaps == Mipmaps::AnySize ||
          (std::has_single_bit<unsigned>(size.x) && std::has_single_bit<unsigned>(size.y)));
}

Rect PixelsWithin(const Rect& part, const Rect& canvas, glm::ivec2 viewport) {
  const Vec2 scale = Vec2(viewport) / canvas.Size();
  return {glm::max(glm::ceil((part.min - canvas.min) * scale - 0.5f), Vec2(0)),
          glm::min(glm::floor((part.max - canvas.min) * scale - 0.5f) + 1.0f, Vec2(viewport))};
}

void Invalid(std::string_view what) {
  fmt::print(stderr, "Invalid drawing: {}\n", what);
  std::abort();
}

void FrameSteps::Validate(const DrawList& list) const {
  const Rect screen{{0, 0}, Vec2(viewport)};
  const auto onScreen = [&](const Rect& rect) { return rect.Empty() || rect.Intersect(screen) == rect; };
  const int quads = static_cast<int>(list.Vertices().size() / 4), batches = static_cast<int>(list.Batches().size());
  for (const Step& step : steps) {
    if (!onScreen(step.scissor))
      Invalid(fmt::format("a step's scissor lies off the screen of {} x {}", viewport.x, viewport.y));
    if (step.kind == Step::Kind::Draw) {
      if (step.batch < 0 || step.batch >= batches || step.firstQuad < 0 || step.quadCount < 0 ||
          step.firstQuad + step.quadCount > quads) {
        Invalid(fmt::format("a step draws quads {} to {} of batch {}, of {} quads in {} batches", step.firstQuad,
                            step.firstQuad + step.quadCount, step.batch, quads, batches));
      }
      const DrawList::Batch& batch = list.Batches()[step.batch];
      if (step.firstQuad < batch.firstQuad || step.firstQuad + step.quadCount > batch.firstQuad + batch.quadCount ||
          (step.slot >= 0 && step.slot >= batch.textureCount && step.program != Program::Solid)) {
        Invalid("a step draws past its batch's quads or textures");
      }
    }
    if (step.kind == Step::Kind::Copy) {
      if (step.firstRect < 0 || step.firstRect + step.rectCount > static_cast<int>(rects.size()))
        Invalid("a copy's rectangles are not the steps'");
      for (const Rect& rect : std::span(rects).subspan(step.firstRect, step.rectCount)) {
        if (!onScreen(rect)) Invalid("a copy's rectangle lies off the screen");
      }
    }
  }
}

FrameSteps::FrameSteps()
    : copied(tuning::kMostOccluders, tuning::kMostCopied),
      laid(tuning::kMostFrontLaid, tuning::kMostFrontPlaces) {
  // A step for each call that a frame may take, and as many again for the clears and copies around them.
  steps.reserve(2 * tuning::kMostFrameCalls);
  rects.reserve(tuning::kMostCopied + tuning::kMostFrontPlaces);
}

void FrameSteps::Plan(const DrawList& list, const RendererState& state) {
  ++plans;
  renderer = state;
  leaves = state.pictures;
  viewport = state.pixels;
  steps.clear();
  rects.clear();
  Into(DrawTarget::Screen, 0);
  steps.push_back({.kind = Step::Kind::Clear});
  const int count = static_cast<int>(list.Batches().size());
  // A picture that could not be made is asked for again only at another size.
  const auto usable = [&](const KeptPictures::Held& held) { return held.usable || held.size != viewport; };
  const DrawList::Backdrop& backdrop = list.KeptBackdrop();
  int first = 0;
  if (KeptPictures::Held& kept = leaves.backdrop; backdrop.still && backdrop.batches > 0 && usable(kept)) {
    // A picture that is not the one kept in the frame before is drawn whole; one that is, only where it changed.
    const bool whole = kept.size != viewport || kept.generation == 0 ||
                       (kept.generation != backdrop.generation && kept.generation != backdrop.previous);
    if (whole || kept.generation != backdrop.generation) {
      KeepBackdrop(list, whole);
      kept = {viewport, backdrop.generation};
    }
    CopyBackdrop(list);
    first = backdrop.batches;
  }
  const DrawList::Front& front = list.KeptFront();
  if (KeptPictures::Held& laid = leaves.front; front.still && front.batches >= first && usable(laid)) {
    if (laid.size != viewport || laid.generation != front.generation) {
      Into(DrawTarget::Front, front.generation);
      steps.push_back({.kind = Step::Kind::Clear, .clearToNothing = true});
      DrawBatches(list, front.batches, count, false);
      Into(DrawTarget::Screen, 0);
      laid = {viewport, front.generation};
    }
    DrawBatches(list, first, front.batches, true);
    LayFront(list);
  } else {
    DrawBatches(list, first, count, true);
  }
  // A renderer with no mipmaps filters every texture from its full size.
  if (renderer.mipmaps != Mipmaps::None) ChooseFilters(list);
  if constexpr (kValidate) Validate(list);
}

void FrameSteps::ChooseFilters(const DrawList& list) {
  const Step* last = nullptr;
  for (Step& step : steps) {
    if (step.kind != Step::Kind::Draw) continue;
    // The bands of a batch draw the same quads.
    const bool same = last && last->batch == step.batch && last->firstQuad == step.firstQuad &&
                      last->quadCount == step.quadCount && last->slot == step.slot && last->program == step.program;
    step.throughMipmaps = same ? last->throughMipmaps : ThroughMipmaps(list, step);
    last = &step;
  }
}

uint8_t FrameSteps::ThroughMipmaps(const DrawList& list, const Step& step) const {
  const DrawList::Batch& batch = list.Batches()[step.batch];
  const std::span<const DrawList::Vertex> quads =
      list.Vertices().subspan(static_cast<size_t>(step.firstQuad) * 4, static_cast<size_t>(step.quadCount) * 4);
  const Vec2 pixelsPerUnit = Vec2(viewport) / list.VisibleCanvas().Size();
  // A run of one slot's texture is drawn with it alone, from the first slot.
  const int slots = step.slot >= 0 ? (step.program == Program::Solid ? 0 : 1) : batch.textureCount;
  uint8_t through = 0;
  for (int slot = 0; slot < slots; ++slot) {
    const int quadSlot = step.slot >= 0 ? step.slot : slot;
    const Texture& texture = *batch.textures[quadSlot];
    if (HasMipmaps(texture, renderer.mipmaps) && Shrinks(quads, quadSlot, pixelsPerUnit, Vec2(texture.Size()))) {
      through |= static_cast<uint8_t>(1 << slot);
    }
  }
  return through;
}

void FrameSteps::DrawBatches(const DrawList& list, int first, int end, bool onScreen) {
  const std::span<const DrawList::Batch> batches = list.Batches();
  for (int index = first; index < end; ++index) {
    const DrawList::Batch& batch = batches[index];
    const Step draw{.blend = !batch.opaque,
                    .program = batch.program,
                    .batch = index,
                    .firstQuad = batch.firstQuad,
                    .quadCount = batch.quadCount};
    // Around what is drawn over it and hides it, the scissors leave out its pixels before they are shaded.
    std::array<Rect, 4> bands;
    const Rect hole =
        onScreen && !batch.hidden.Empty() ? PixelsWithin(batch.hidden, list.VisibleCanvas(), viewport) : Rect{};
    const size_t count = hole.Empty() ? 0 : Subtract({{0, 0}, Vec2(viewport)}, {&hole, 1}, bands);
    for (const Rect& band : std::span(bands).first(count)) {
      steps.push_back(draw);
      steps.back().scissor = band;
    }
    if (count == 0) steps.push_back(draw);
  }
}

void FrameSteps::KeepBackdrop(const DrawList& list, bool whole) {
  const DrawList::Backdrop& backdrop = list.KeptBackdrop();
  Into(DrawTarget::Backdrop, backdrop.generation);
  if (whole) {
    steps.push_back({.kind = Step::Kind::Clear});
    DrawBatches(list, 0, backdrop.batches, false);
    Into(DrawTarget::Screen, 0);
    return;
  }
  // What it took in is drawn over what it was, and then what changed is drawn again within scissors, which clear and
  // shade only the pixels whose centres lie in a change.
  DrawBatches(list, backdrop.grownBatch, backdrop.batches, false);
  auto redraw = backdrop.redraws.begin();
  for (int index = 0; index < backdrop.changeCount; ++index) {
    const Rect scissor = PixelsWithin(backdrop.changes[index], list.VisibleCanvas(), viewport);
    const bool seen = !scissor.Empty();
    if (seen) steps.push_back({.kind = Step::Kind::Clear, .scissor = scissor});
    for (; redraw != backdrop.redraws.end() && redraw->change == index; ++redraw) {
      if (!seen) continue;
      const DrawList::Batch& batch = list.Batches()[redraw->batch];
      const bool alone = redraw->program != batch.program;
      steps.push_back({.blend = !batch.opaque,
                       .slot = alone ? static_cast<int8_t>(redraw->slot) : int8_t{-1},
                       .program = redraw->program,
                       .batch = redraw->batch,
                       .firstQuad = redraw->firstQuad,
                       .quadCount = redraw->quadCount,
                       .scissor = scissor});
    }
  }
  Into(DrawTarget::Screen, 0);
}

void FrameSteps::CopyBackdrop(const DrawList& list) {
  // The screen but for the pixels whose centres lie where it need not be copied.
  const auto find = [&](std::span<Rect> parts) {
    std::array<Rect, tuning::kMostOccluders> holes;
    size_t holeCount = 0;
    for (const Rect& uncopied : list.KeptBackdrop().Uncopied()) {
      if (const Rect hole = PixelsWithin(uncopied, list.VisibleCanvas(), viewport); !hole.Empty())
        holes[holeCount++] = hole;
    }
    return Subtract({{0, 0}, Vec2(viewport)}, std::span(holes).first(holeCount), parts);
  };
  const std::span<const Rect> parts =
      copied.From(list.KeptBackdrop().Uncopied(), list.VisibleCanvas(), viewport, tuning::kMostCopied, find);
  steps.push_back({.kind = Step::Kind::Copy,
                   .target = DrawTarget::Backdrop,
                   .blend = false,
                   .program = Program::Copy,
                   .firstRect = static_cast<int>(rects.size()),
                   .rectCount = static_cast<int>(parts.size())});
  rects.insert(rects.end(), parts.begin(), parts.end());
}

void FrameSteps::LayFront(const DrawList& list) {
  // Each place is taken out to whole pixels, so that it holds every pixel that the front's quads reach; laid twice, a
  // pixel would blend twice, so the places are then made to overlap nowhere.
  const Rect& canvas = list.VisibleCanvas();
  const auto find = [&](std::span<Rect> apart) {
    const Vec2 scale = Vec2(viewport) / canvas.Size();
    std::array<Rect, tuning::kMostFrontLaid> pixels;
    size_t placed = 0;
    for (const Rect& place : list.KeptFront().Places()) {
      pixels[placed++] = {glm::max(glm::floor((place.min - canvas.min) * scale), Vec2(0)),
                          glm::min(glm::ceil((place.max - canvas.min) * scale), Vec2(viewport))};
    }
    return Apart(std::span(pixels).first(placed), apart);
  };
  const std::span<const Rect> apart =
      laid.From(list.KeptFront().Places(), canvas, viewport, tuning::kMostFrontPlaces, find);
  if (apart.empty()) return;
  steps.push_back({.kind = Step::Kind::Copy,
                   .target = DrawTarget::Front,
                   .program = Program::Copy,
                   .firstRect = static_cast<int>(rects.size()),
                   .rectCount = static_cast<int>(apart.size())});
  rects.insert(rects.end(), apart.begin(), apart.end());
}

Coverage FrameSteps::Covered(const std::array<Vec2, 4>& quad, const Rect& within, int screenHeight, bool blocks) {
  if (!blocks) return {.pixels = AreaWithin(quad, within)};
  return {.pixels = AreaWithin(quad, within),
          .blockPixels = BlockPixels({quad[0], quad[1], quad[2]}, within, screenHeight) +
                         BlockPixels({quad[0], quad[2], quad[3]}, within, screenHeight)};
}

Coverage FrameSteps::Covered(const DrawList& list, int firstQuad, int quadCount, const Rect& scissor, glm::ivec2 pixels,
                             bool blocks) {
  const Rect screen{{0, 0}, Vec2(pixels)};
  const Rect within = scissor.Empty() ? screen : scissor.Intersect(screen);
  const Rect& canvas = list.VisibleCanvas();
  const Vec2 scale = Vec2(pixels) / canvas.Size();
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  Coverage covered;
  for (int quad = firstQuad; quad < firstQuad + quadCount; ++quad) {
    std::array<Vec2, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
      corners[corner] = (vertices[static_cast<size_t>(quad) * 4 + corner].position - canvas.min) * scale;
    }
    covered += Covered(corners, within, pixels.y, blocks);
  }
  return covered;
}

Coverage FrameSteps::Covered(std::span<const Rect> rects, glm::ivec2 pixels, bool blocks) {
  const Rect screen{{0, 0}, Vec2(pixels)};
  Coverage covered;
  for (const Rect& rect : rects) {
    covered += Covered({rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}, screen,
                       pixels.y, blocks);
  }
  return covered;
}

Coverage FrameSteps::Cleared(const Rect& scissor, glm::ivec2 pixels, bool blocks) {
  const Rect screen{{0, 0}, Vec2(pixels)};
  const Rect within = scissor.Intersect(screen);
  // Cleared whole, the picture is cleared without drawing.
  if (within.Empty() || within == screen) return {};
  return Covered({Vec2(within.max.x, within.min.y), within.max, Vec2(within.min.x, within.max.y), within.min}, within,
                 pixels.y, blocks);
}

RenderCounts FrameSteps::Counts(const DrawList& list, Counting counting) const {
  RenderCounts counts;
  const bool pixels = counting != Counting::Calls, blocks = counting == Counting::Blocks;
  for (const Step& step : steps) {
    if (step.kind == Step::Kind::Copy) {
      counts.Add(Program::Copy,
                 pixels ? Covered(Rects().subspan(step.firstRect, step.rectCount), viewport, blocks) : Coverage{});
    } else if (step.kind == Step::Kind::Clear && !step.scissor.Empty()) {
      if (pixels) counts.AddClear(Cleared(step.scissor, viewport, blocks));
    } else if (step.kind == Step::Kind::Draw) {
      // A batch that shares the full shader among several textures is drawn by it, whatever its pieces are.
      counts.Add(step.program,
                 pixels ? Covered(list, step.firstQuad, step.quadCount, step.scissor, viewport, blocks) : Coverage{});
    }
  }
  return counts;
}

}  // namespace pellor
