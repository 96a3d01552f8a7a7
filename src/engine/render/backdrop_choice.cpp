#include "engine/render/backdrop_choice.h"

#include <cstring>

#include "engine/render/canvas_rects.h"

namespace pellor {

using namespace canvas_rects;

namespace {

using Piece = DrawList::Piece;
using Vertex = DrawList::Vertex;

/// Past this many, the quads of a piece that changed are weighed as one change.
constexpr int kMostQuadChanges = 16;
/// An opaque piece of at most so many quads cuts off what each of them hides of a change behind it.
constexpr int kMostCoverQuads = 16;
/// Weighing, the bounds of each run of so many pieces in a row tell where to look for those that a change reaches.
constexpr size_t kPieceRun = 8;

/// Whether so many quads from `now` are as they were made from `then` in the frame before.
bool SameQuads(const FramesAsMade& frames, int now, int then, int count) {
  return std::memcmp(frames.vertices.data() + now * 4, frames.lastVertices.data() + then * 4,
                     sizeof(Vertex) * 4 * count) == 0;
}

/// Called for every piece of a frame. Quads that memos copied from `then`'s, as they lie, are its quads.
[[gnu::always_inline]] inline bool Alike(const FramesAsMade& frames, const Piece& now, const Piece& then) {
  return now.Alike(then) && now.quadCount == then.quadCount &&
         (now.copiedFrom == then.firstQuad || SameQuads(frames, now.firstQuad, then.firstQuad, now.quadCount));
}

Rect BoundsOfQuad(std::span<const Vertex> vertices, int quad) {
  return BoundsOfCorners(std::span<const Vertex, 4>(vertices.data() + quad * 4, 4));
}

/// Adds where the piece changed from `last`. Where a few quads changed, each adds its own place before and after; where
/// many did, as when a fan turns, their places make up about as much as the piece's, which is far cheaper to add.
void AddChanged(const FramesAsMade& frames, const Piece& piece, const Piece& last, BackdropPlace& place) {
  const auto add = [&](const Rect& change) { AddChange(place.changes, place.changeCount, change); };
  bool fewChanged = piece.Alike(last) && piece.quadCount == last.quadCount;
  for (int quad = 0, changedQuads = 0; fewChanged && quad < piece.quadCount; ++quad) {
    changedQuads += !SameQuads(frames, piece.firstQuad + quad, last.firstQuad + quad, 1);
    fewChanged = changedQuads <= kMostQuadChanges;
  }
  if (!fewChanged) {
    add(last.bounds);
    add(piece.bounds);
    return;
  }
  for (int quad = 0; quad < piece.quadCount; ++quad) {
    const int now = piece.firstQuad + quad, before = last.firstQuad + quad;
    if (SameQuads(frames, now, before, 1)) continue;
    add(BoundsOfQuad(frames.lastVertices, before));
    add(BoundsOfQuad(frames.vertices, now));
  }
}

/// Takes out of the changes what a piece that stayed as it was hides in both frames.
void HideChanges(const FramesAsMade& frames, const Piece& piece, BackdropPlace& place) {
  const auto drop = [&](const auto& dropped) {
    for (int change = 0; change < place.changeCount;) {
      if (dropped(place.changes[change])) {
        place.changes[change] = place.changes[--place.changeCount];
      } else {
        ++change;
      }
    }
  };
  if (!piece.cover.Empty()) {
    // The part of a picture that nothing shows through.
    drop([&](Rect& rect) {
      CutBehind(rect, piece.cover);
      return rect.Empty() || Covers(piece.cover, rect);
    });
  } else if (piece.opaque && piece.area >= tuning::kLeastOccluder * AreaOf(frames.canvas)) {
    // An opaque piece, and the part of a change that one of its quads hides across the change's whole width or height,
    // as the middle of a panel hides most of what moves behind it.
    const auto quads = frames.vertices.subspan(piece.firstQuad * 4, piece.quadCount * 4);
    drop([&](Rect& rect) {
      if (Reaches(piece.bounds, rect) && piece.quadCount <= kMostCoverQuads) {
        for (size_t first = 0; first < quads.size(); first += 4) {
          const std::span<const Vertex, 4> quad(quads.subspan(first, 4));
          if (const Rect cover = BoundsOfCorners(quad); IsUpright(quad, cover)) CutBehind(rect, cover);
        }
      }
      return rect.Empty() || (Covers(piece.bounds, rect) && CoverWhole(quads, rect));
    });
  }
}

/// What drawing the changes again costs with the pieces before each place, for one place after another. A piece's
/// share changes only where a change that it reaches came, went or moved from the place before, and the runs of
/// `kPieceRun` pieces, which mostly lie together, tell where to look for those.
class Redrawn {
 public:
  explicit Redrawn(std::span<const Piece> pieces, const Rect& canvas) : pieces(pieces), canvas(canvas) {
    sums.assign(1, 0);
    runs.clear();
  }

  /// The area of the pieces before the place that its changes reach.
  float Before(const BackdropPlace& place) {
    if (place.changeCount == 0) return 0;
    const std::span<const Rect> changes = std::span(place.changes).first(place.changeCount);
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
    for (int index = 0; index < std::max(place.changeCount, weighedChangeCount); ++index) {
      const bool before = index < weighedChangeCount, now = index < place.changeCount;
      if (before && now && std::memcmp(&weighedChanges[index], &changes[index], sizeof(Rect)) == 0) continue;
      if (before) moved = Around(moved, weighedChanges[index]);
      if (now) moved = Around(moved, changes[index]);
    }
    const size_t count = place.pieces;
    size_t resumFrom = weighedPieces;
    for (size_t run = 0; run * kPieceRun < weighedPieces && !moved.Empty(); ++run) {
      if (!Reaches(runs[run], moved)) continue;
      for (size_t index = run * kPieceRun; index < std::min((run + 1) * kPieceRun, weighedPieces); ++index) {
        if (!Reaches(pieces[index].bounds, moved)) continue;
        const float area = share(pieces[index]);
        if (area == areas[index]) continue;
        areas[index] = area;
        resumFrom = std::min(resumFrom, index);
      }
    }
    areas.resize(std::max(areas.size(), count));
    for (size_t index = weighedPieces; index < count; ++index) {
      if (index % kPieceRun == 0) {
        Rect run = kNowhere;
        for (size_t other = index; other < std::min(index + kPieceRun, pieces.size()); ++other) {
          run = Around(run, pieces[other].bounds);
        }
        runs.push_back(run);
      }
      areas[index] = share(pieces[index]);
    }
    // Summed in the order of the pieces, as they are when weighed whole.
    sums.resize(count + 1);
    for (size_t index = resumFrom; index < count; ++index) sums[index + 1] = sums[index] + areas[index];
    weighedPieces = count;
    weighedChanges = place.changes;
    weighedChangeCount = place.changeCount;
    return sums[count];
  }

 private:
  std::span<const Piece> pieces;
  Rect canvas;
  size_t weighedPieces = 0;
  std::array<Rect, tuning::kMostBackdropChanges> weighedChanges{};
  int weighedChangeCount = 0;
  // Kept from frame to frame for their memory.
  static thread_local std::vector<float> areas, sums;
  static thread_local std::vector<Rect> runs;
};

thread_local std::vector<float> Redrawn::areas, Redrawn::sums;
thread_local std::vector<Rect> Redrawn::runs;

}  // namespace

bool MadeAlike(const FramesAsMade& frames, const Piece& now, const Piece& then) { return Alike(frames, now, then); }

void MatchPieces(const FramesAsMade& frames, BackdropMatch& match) {
  const std::span<Piece> pieces = frames.pieces;
  const std::span<const Piece> lastPieces = frames.lastPieces;
  const size_t count = pieces.size(), lastCount = lastPieces.size(), lastKept = frames.lastKept;
  const bool mayContinue = lastKept > 0 && lastKept <= lastCount;
  match.differing.clear();
  match.places.clear();
  match.looked = 0;
  match.keptNow = lastKept;
  match.unchanged = lastCount > 0 && count == lastCount;
  float before = 0;
  int ends = 0;
  bool settled = true;
  size_t then = 0;
  for (size_t index = 0;; ++index) {
    bool atKept = mayContinue && then == lastKept;
    bool matched = index < count && then < lastCount && Alike(frames, pieces[index], lastPieces[then]);
    bool gone = false;
    if (!matched && index < count && then + 1 < lastCount && Alike(frames, pieces[index], lastPieces[then + 1])) {
      gone = true;
      ++then;
      matched = true;
      atKept = atKept || (mayContinue && then == lastKept);
    }
    if (atKept) match.keptNow = index;
    const bool present = index < count && then < lastCount;
    // A piece new here leaves the one drawn here before to the next.
    const bool added = present && !matched && index + 1 < count && Alike(frames, pieces[index + 1], lastPieces[then]);
    const bool changed = present && !matched;
    const bool pastKept = mayContinue && then >= lastKept;
    if (index > 0 && (!present || changed || atKept) && (ends < tuning::kMostBackdropEnds || atKept)) {
      ++ends;
      match.places.push_back({.pieces = index, .before = before, .grows = pastKept && settled});
    }
    if (!present) {
      match.unchanged = match.unchanged && index == count;
      break;
    }
    if (changed || gone) {
      match.differing.push_back({.piece = index, .then = then, .changed = changed, .added = added, .gone = gone});
      match.unchanged = false;
    }
    if (ends >= tuning::kMostBackdropEnds && (!mayContinue || then > lastKept)) {
      match.unchanged = false;
      break;
    }
    Piece& piece = pieces[index];
    piece.still = changed ? 0 : std::min(lastPieces[then].still + frames.seconds, tuning::kLeastStillSeconds);
    if (pastKept && frames.wary) settled = settled && (changed || piece.still >= tuning::kLeastStillSeconds);
    if (!added) ++then;
    before += piece.area;
    match.looked = index + 1;
  }
}

void CollectChanges(const FramesAsMade& frames, BackdropMatch& match) {
  // Gathered from the first piece, and told to each place as it is passed.
  BackdropPlace gathered;
  auto differs = match.differing.cbegin();
  size_t index = 0;
  for (auto place = match.places.begin(); place != match.places.end(); ++index) {
    // Pieces as they were, with no change for them to hide, add nothing, and are passed over.
    if (gathered.changeCount == 0) {
      index =
          std::max(index, differs != match.differing.cend() ? std::min(place->pieces, differs->piece) : place->pieces);
    }
    const PieceMatch* step = differs != match.differing.cend() && differs->piece == index ? &*differs++ : nullptr;
    if (step && step->gone) AddChange(gathered.changes, gathered.changeCount, frames.lastPieces[step->then - 1].bounds);
    if (place->pieces == index) {
      place->changes = gathered.changes;
      place->changeCount = gathered.changeCount;
      ++place;
    }
    if (index >= match.looked) continue;
    const Piece& piece = frames.pieces[index];
    if (step && step->added) {
      AddChange(gathered.changes, gathered.changeCount, piece.bounds);
    } else if (step && step->changed) {
      AddChanged(frames, piece, frames.lastPieces[step->then], gathered);
    } else if (gathered.changeCount > 0) {
      HideChanges(frames, piece, gathered);
    }
  }
}

BackdropEnd WeighEnds(const FramesAsMade& frames, const BackdropMatch& match) {
  const float screen = AreaOf(frames.canvas);
  if (screen <= 0) return {};
  float total = 0;
  for (const Piece& piece : frames.pieces) total += piece.area;
  const bool mayContinue = frames.lastKept > 0 && frames.lastKept <= frames.lastPieces.size();
  BackdropEnd best{.cost = total / screen}, grown{.cost = kFar};
  Redrawn redrawn(frames.pieces, frames.canvas);
  for (const BackdropPlace& place : match.places) {
    const BackdropEnd weighed{.pieces = place.pieces,
                              .cost = (screen + redrawn.Before(place) + total - place.before) / screen,
                              .changes = place.changes,
                              .changeCount = place.changeCount};
    if (place.grows && weighed.cost < grown.cost) grown = weighed;
    if (weighed.cost < best.cost) best = weighed;
  }
  // The kept picture can take in more pieces by drawing them over it once, but must be drawn again whole to give any
  // back.
  const float drawn = total / screen;
  const bool givesWay =
      mayContinue && grown.pieces > 0 && best.pieces < match.keptNow && best.cost < grown.cost - tuning::kLeastBackdropGain;
  BackdropEnd chosen;
  if (mayContinue && grown.pieces > 0 && !givesWay && grown.cost < drawn) {
    chosen = grown;
    chosen.continues = true;
  } else if (best.cost <= drawn - tuning::kLeastBackdropSaving || givesWay) {
    chosen = best;
  }
  chosen.unchanged = match.unchanged;
  chosen.grownFrom = match.keptNow;
  return chosen;
}

BackdropEnd ChooseBackdrop(const FramesAsMade& frames) {
  if (AreaOf(frames.canvas) <= 0) return {};
  // Kept from frame to frame for its memory.
  static thread_local BackdropMatch match;
  MatchPieces(frames, match);
  CollectChanges(frames, match);
  return WeighEnds(frames, match);
}

}  // namespace pellor
