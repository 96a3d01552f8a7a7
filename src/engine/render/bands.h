#pragma once

/// Bands: a batch drawn straight onto the screen need not be shaded where what is drawn after it hides it. It is drawn
/// in up to four bands around that place, within scissors, which drop the hidden pixels before they are shaded.

#include <span>

#include "engine/render/draw_list.h"

namespace pellor {

/// What finding bands reads of a gathered frame.
struct BandFrame {
  /// Told where they are hidden, and in how many bands they are drawn around it.
  std::span<DrawList::Batch> batches;
  /// The first piece of each batch.
  std::span<const size_t> batchPieces;
  std::span<const DrawList::Piece> pieces;
  /// As hiding left them, and each quad's area on the screen as it was made.
  std::span<const DrawList::Vertex> vertices;
  std::span<const float> quadAreas;
  /// From the back, the pieces at which the largest place that what is drawn after them hides grew, and what it grew
  /// to.
  std::span<const DrawList::PieceRect> behind;
  Rect canvas;
  /// The batches drawn straight onto the screen, from `first` up to `end`.
  int first = 0, end = 0;
  /// The calls that the frame takes without bands, and the most it may take.
  int calls = 0, mostCalls = 0;
};

/// Finds, for each batch drawn straight onto the screen, whether drawing it around what hides it saves
/// `kLeastBandSaving` of the screen for each call that it adds past the first, as long as the frame may take the calls.
void FindBands(const BandFrame& frame);
/// The calls more that drawing batches in bands takes, of those from `first` up to `end`.
int BandCalls(std::span<const DrawList::Batch> batches, int first, int end);

}  // namespace pellor
