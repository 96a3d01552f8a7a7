#include "engine/render/kept_backdrop.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/render/bands.h"
#include "engine/render/canvas_rects.h"

namespace pellor {

using namespace canvas_rects;

using Piece = DrawList::Piece;
using Backdrop = DrawList::Backdrop;

namespace {

/// Per change: the piece of the backdrop from which on what reaches it is drawn again.
using CoveredFrom = std::array<size_t, tuning::kMostBackdropChanges>;

/// What lies behind the last opaque piece that covers the whole change, with room for the rounding of its edges, is
/// painted over, and need not be drawn: gives that piece, or 0.
size_t FindCoveredFrom(const KeptBackdropFrame& frame, size_t backdropPieces, const Rect& change) {
  const float leastCover = tuning::kLeastOccluder * AreaOf(frame.canvas);
  const Rect area{change.min - kMargin, change.max + kMargin};
  const Rect covered{area.min - kMargin, area.max + kMargin};
  for (size_t index = backdropPieces; index-- > 0;) {
    const Piece& piece = frame.pieces[index];
    if (!piece.hidden && Covers(piece.cover, covered)) return index;
    if (!piece.opaque || piece.hidden || piece.area < leastCover || !Covers(piece.bounds, covered)) continue;
    if (CoverWhole(frame.vertices.subspan(piece.firstQuad * 4, piece.quadCount * 4), covered)) return index;
  }
  return 0;
}

CoveredFrom FindCoveredFrom(const KeptBackdropFrame& frame, size_t backdropPieces, const Backdrop& backdrop) {
  CoveredFrom from{};
  for (int change = 0; change < backdrop.changeCount; ++change) {
    from[change] = FindCoveredFrom(frame, backdropPieces, backdrop.changes[change]);
  }
  return from;
}

void FindRuns(const KeptBackdropFrame& frame, const CoveredFrom& coveredFrom, bool byKind, Backdrop& backdrop) {
  const std::span<const Piece> pieces = frame.pieces;
  backdrop.redraws.clear();
  for (int change = 0; change < backdrop.changeCount; ++change) {
    // A piece is drawn again if it reaches any pixel of the change.
    const Rect area{backdrop.changes[change].min - kMargin, backdrop.changes[change].max + kMargin};
    const size_t from = coveredFrom[change];
    for (int batch = 0; batch < backdrop.batches; ++batch) {
      const size_t last =
          static_cast<size_t>(batch) + 1 < frame.batchPieces.size() ? frame.batchPieces[batch + 1] : pieces.size();
      if (last <= from) continue;
      const Program shared = frame.batches[batch].program;
      Backdrop::Redraw* run = nullptr;
      for (size_t index = std::max(frame.batchPieces[batch], from); index < last; ++index) {
        const Piece& piece = pieces[index];
        if (piece.hidden || !Reaches(piece.bounds, area)) continue;
        // A piece of one texture needs only the program of its kind, which costs the graphics chip less than the
        // full shader's chain of textures; one that greys or plays an effect keeps the batch's.
        const Program program =
            byKind && shared == Program::Mixed && piece.program != Program::Mixed ? piece.program : shared;
        const uint8_t slot = program == shared ? 0 : frame.vertices[static_cast<size_t>(piece.firstQuad) * 4].slot;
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

}  // namespace

void FindRedraws(const KeptBackdropFrame& frame, size_t backdropPieces, bool byKind, Backdrop& backdrop) {
  FindRuns(frame, FindCoveredFrom(frame, backdropPieces, backdrop), byKind, backdrop);
}

size_t FindKeptBackdrop(const KeptBackdropFrame& frame, const BackdropEnd& end, bool continues, Backdrop& backdrop) {
  static std::atomic<uint64_t> generations;
  backdrop.changeCount = 0;
  backdrop.redraws.clear();
  if (end.pieces == 0) {
    backdrop.still = false;
    backdrop.quads = backdrop.batches = 0;
    backdrop.previous = 0;
    return 0;
  }
  if (!continues) {
    backdrop.previous = 0;
    backdrop.generation = ++generations;
  } else {
    backdrop.previous = backdrop.generation;
    for (const Rect& change : std::span(end.changes).first(end.changeCount)) {
      // The graphics chip rounds corners to a fraction of a pixel, so each change takes in a little more.
      const Rect seen = Rect{change.min - kMargin, change.max + kMargin}.Intersect(frame.canvas);
      if (!seen.Empty()) backdrop.changes[backdrop.changeCount++] = seen;
    }
    if (backdrop.changeCount > 0 || frame.grownFrom < end.pieces) backdrop.generation = ++generations;
  }
  const auto quadsBefore = [&](size_t piece) {
    return piece > 0 ? frame.pieces[piece - 1].firstQuad + frame.pieces[piece - 1].quadCount : 0;
  };
  const int batchCount = static_cast<int>(frame.batches.size());
  backdrop.quads = quadsBefore(end.pieces);
  backdrop.still = true;
  backdrop.batches = 0;
  while (backdrop.batches < batchCount && frame.batches[backdrop.batches].firstQuad < backdrop.quads) {
    ++backdrop.batches;
  }
  backdrop.grownBatch = backdrop.batches;
  if (continues && frame.grownFrom < end.pieces) {
    const int grownQuads = quadsBefore(frame.grownFrom);
    backdrop.grownBatch = 0;
    while (backdrop.grownBatch < backdrop.batches && frame.batches[backdrop.grownBatch].firstQuad < grownQuads) {
      ++backdrop.grownBatch;
    }
  }
  // Changes are drawn again piece by piece if the frame may take the calls, and otherwise by the runs of its batches,
  // joined until drawing them again adds no more calls than the frame may take.
  const auto calls = [&] { return DrawCallsOf(frame.batches, backdrop, *frame.front); };
  CoveredFrom coveredFrom = FindCoveredFrom(frame, end.pieces, backdrop);
  FindRuns(frame, coveredFrom, true, backdrop);
  const int most = std::max(batchCount + 1, frame.mostCalls);
  if (calls() > most) FindRuns(frame, coveredFrom, false, backdrop);
  while (backdrop.changeCount > 1 && calls() > most) {
    JoinCheapest(backdrop.changes, backdrop.changeCount);
    coveredFrom = FindCoveredFrom(frame, end.pieces, backdrop);
    FindRuns(frame, coveredFrom, false, backdrop);
  }
  if (calls() > most) {
    // Taking in so much at once would take too many calls: the kept picture is drawn whole instead.
    backdrop.previous = 0;
    backdrop.changeCount = 0;
    backdrop.redraws.clear();
    backdrop.grownBatch = backdrop.batches;
  }
  return end.pieces;
}

std::pair<int, int> LiveBatches(int batches, const Backdrop& backdrop, const DrawList::Front& front) {
  const int first = backdrop.still ? std::min(backdrop.batches, batches) : 0;
  return {first, front.still ? std::max(first, std::min(front.batches, batches)) : batches};
}

int DrawCallsOf(std::span<const DrawList::Batch> batches, const Backdrop& backdrop, const DrawList::Front& front) {
  const int count = static_cast<int>(batches.size());
  const auto [first, live] = LiveBatches(count, backdrop, front);
  int all = count + BandCalls(batches, first, live);
  // The front is laid over the frame in one call, once drawn; its batches are drawn only when it is new.
  if (front.still && front.kept) all = front.batches;
  if (front.still) ++all;
  if (!backdrop.still) return all;
  // The copy of the kept picture, and the whole backdrop once when it is new.
  if (backdrop.previous == 0) return all + 1;
  return 1 + backdrop.batches - backdrop.grownBatch + static_cast<int>(backdrop.redraws.size()) + all -
         backdrop.batches;
}

}  // namespace pellor
