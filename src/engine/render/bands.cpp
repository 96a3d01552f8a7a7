#include "engine/render/bands.h"

#include "engine/render/canvas_rects.h"

namespace pellor {

using namespace canvas_rects;

int BandCalls(std::span<const DrawList::Batch> batches, int first, int end) {
  int more = 0;
  for (int index = first; index < end; ++index) {
    if (!batches[index].hidden.Empty()) more += batches[index].bands - 1;
  }
  return more;
}

void FindBands(const BandFrame& frame) {
  const Rect& canvas = frame.canvas;
  const float screen = AreaOf(canvas);
  if (screen <= 0) return;
  int calls = frame.calls;
  const std::span<const size_t> batchPieces = frame.batchPieces;
  const std::span<const DrawList::Piece> pieces = frame.pieces;
  // The steps are found from the back, and the batches from the front.
  auto step = frame.behind.rbegin();
  for (int index = frame.first; index < frame.end && step != frame.behind.rend(); ++index) {
    DrawList::Batch& batch = frame.batches[index];
    const size_t last = static_cast<size_t>(index) + 1 < batchPieces.size() ? batchPieces[index + 1] : pieces.size();
    while (step != frame.behind.rend() && step->piece < last) ++step;
    if (step == frame.behind.rend()) break;
    const Rect& hidden = step->hidden;
    // Large pictures take calls of their own, and are worth it; small pieces gathered with others seldom are.
    if (batch.program == Program::Mixed || AreaOf(hidden) < tuning::kLeastBandSaving * screen) continue;
    // Bands above and below it, and beside it.
    const int bands = (hidden.min.y > canvas.min.y) + (hidden.max.y < canvas.max.y) + (hidden.min.x > canvas.min.x) +
                      (hidden.max.x < canvas.max.x);
    if (bands == 0 || calls + bands - 1 > frame.mostCalls) continue;
    // A quad's area is that on the screen, and lies roughly evenly over its bounds there; so does a piece's, unless
    // hiding cut or folded some of its quads, whose bounds are then looked at as they are now where that could tell.
    const float least = tuning::kLeastBandSaving * screen * static_cast<float>(std::max(bands - 1, 1));
    const auto share = [&](const Rect& bounds, float area) {
      const Rect seen = bounds.Intersect(canvas);
      return AreaOf(seen) > 0 ? area * AreaOf(seen.Intersect(hidden)) / AreaOf(seen) : 0.0f;
    };
    float saved = 0;
    for (size_t at = batchPieces[index]; at < last && saved < least; ++at) {
      const DrawList::Piece& piece = pieces[at];
      if (piece.hidden || !Reaches(piece.bounds, hidden)) continue;
      if (!piece.cut || piece.area < least) {
        saved += share(piece.bounds, piece.area);
        continue;
      }
      for (int quad = piece.firstQuad; quad < piece.firstQuad + piece.quadCount; ++quad) {
        saved += share(BoundsOfCorners(std::span<const DrawList::Vertex, 4>(frame.vertices.data() + quad * 4, 4)),
                       frame.quadAreas[quad]);
      }
    }
    if (saved < least) continue;
    batch.hidden = hidden;
    batch.bands = static_cast<uint8_t>(bands);
    calls += bands - 1;
  }
}

}  // namespace pellor
