#include "engine/render/kept_front.h"

#include <atomic>

#include "engine/render/canvas_rects.h"

namespace pellor {

using namespace canvas_rects;

size_t ChooseFront(const FramesAsMade& frames, size_t backdropEnd, DrawList::Front& front) {
  static std::atomic<uint64_t> generations;
  const std::span<DrawList::Piece> pieces = frames.pieces;
  const std::span<const DrawList::Piece> lastPieces = frames.lastPieces;
  const size_t count = pieces.size(), lastCount = lastPieces.size();
  const float screen = AreaOf(frames.canvas);
  // Those of the backdrop have no need to be matched.
  size_t matched = 0;
  while (matched < count - std::min(backdropEnd, count) && matched < lastCount) {
    DrawList::Piece& now = pieces[count - 1 - matched];
    const DrawList::Piece& then = lastPieces[lastCount - 1 - matched];
    if (!MadeAlike(frames, now, then)) break;
    now.tailStill = std::min(then.tailStill + frames.seconds, tuning::kLeastFrontSeconds);
    ++matched;
  }
  size_t from = count;
  while (from > backdropEnd && pieces[from - 1].tailStill >= tuning::kLeastFrontSeconds) --from;
  size_t held = count - from;
  const bool was = front.still;
  front.still = false;
  float area = 0;
  for (size_t index = from; index < count; ++index) area += pieces[index].area;
  // It cannot save more than it shades.
  if (area < tuning::kLeastFrontSaving * screen) held = 0;
  // What it holds was matched with the frame before; it is the same front if it held just as many pieces then, and
  // lies in the same places.
  const bool same = was && held > 0 && front.pieces == held;
  if (!same) {
    front.placeCount = 0;
    for (size_t index = from; index < count && held > 0; ++index) {
      const Rect seen = pieces[index].bounds.Intersect(frames.canvas);
      if (!seen.Empty()) AddChange(front.places, front.placeCount, seen, true);
    }
    front.laid = 0;
    std::array<Rect, tuning::kMostFrontPlaces> apart;
    for (const Rect& place : std::span(apart).first(Apart(front.Places(), apart))) front.laid += AreaOf(place);
  }
  if (held == 0 || area - front.laid < tuning::kLeastFrontSaving * screen) {
    front.placeCount = 0;
    front.pieces = 0;
    return count;
  }
  front.still = true;
  front.quads = pieces[from].firstQuad;
  front.kept = same;
  if (!front.kept) front.generation = ++generations;
  front.pieces = held;
  return from;
}

}  // namespace pellor
