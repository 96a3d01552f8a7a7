#pragma once

/// Hiding: what opaque quads drawn later in a frame lie in front of is dropped before it reaches the graphics chip. A
/// quad wholly behind them is folded to a point, and one that they hide across its whole width or height is cut short.

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace pellor {

/// What hiding reads and changes of a frame.
struct HidingFrame {
  /// Told whether they are hidden or cut, and what they still cover on the canvas.
  std::span<DrawList::Piece> pieces;
  /// Folded or cut where hidden.
  std::span<DrawList::Vertex> vertices;
  /// The parts beyond its cover that pieces were told they hide, in the order of the pieces.
  std::span<const DrawList::PieceRect> moreCovers;
  Rect canvas;
};

/// Where hiding writes what it found. The list keeps them from frame to frame for their memory.
struct HidingResults {
  /// The largest places that the opaque quads looked at hide, joined where they lie side by side; at most
  /// `kMostOccluders`.
  std::vector<Rect>& occluders;
  /// Looked at from the back over the rest of the frame, the pieces at which the largest place that what is drawn after
  /// them hides, a unit inside, grew, and what it grew to. Left as it is unless hiding runs to the last piece over the
  /// whole canvas.
  std::vector<DrawList::PieceRect>& behind;
};

/// Drops the quads of the pieces from `fromPiece` up to `toPiece` that opaque ones among them hide, and cuts off the
/// part of a quad that one hides across its whole width or height. Given places, only what reaches them is looked at.
void DropHidden(const HidingFrame& frame, size_t fromPiece, size_t toPiece, std::span<const Rect> within,
                const HidingResults& results);

/// Folds a quad to a point: it costs the graphics chip nothing, and the quads around it keep their places.
void Fold(std::span<DrawList::Vertex, 4> quad);

}  // namespace pellor
