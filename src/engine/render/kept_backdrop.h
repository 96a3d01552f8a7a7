#pragma once

/// The kept backdrop of a gathered frame: the batches that draw its pieces, the places where it changed since the frame
/// before, and the runs of its batches that are drawn again in those places over the picture a renderer keeps of it.

#include <span>
#include <utility>

#include "engine/render/backdrop_choice.h"

namespace pellor {

/// What keeping the backdrop reads of a gathered frame.
struct KeptBackdropFrame {
  std::span<const DrawList::Piece> pieces;
  std::span<const DrawList::Batch> batches;
  /// The first piece of each batch.
  std::span<const size_t> batchPieces;
  /// As drawn.
  std::span<const DrawList::Vertex> vertices;
  Rect canvas;
  /// The first piece that the backdrop took in since the frame before, where it continues.
  size_t grownFrom = 0;
  /// The most draw calls the frame may take.
  int mostCalls = 0;
  /// As found for this frame, for the calls that it takes.
  const DrawList::Front* front = nullptr;
};

/// Tells `backdrop` of the backdrop that ends where `end` tells, drawn on the picture kept in the frame before where
/// `continues`. Where drawing again what changed would take more calls than the frame may, the changes are joined, and
/// as a last resort the kept picture is drawn whole. Gives how many pieces it keeps: 0 if none.
size_t FindKeptBackdrop(const KeptBackdropFrame& frame, const BackdropEnd& end, bool continues,
                        DrawList::Backdrop& backdrop);

/// Finds the runs of the backdrop's batches that reach each of its changes. By kind, a batch that shares the full
/// shader is cut into runs of one texture and one kind, each drawn by the cheap program of its kind.
void FindRedraws(const KeptBackdropFrame& frame, size_t backdropPieces, bool byKind, DrawList::Backdrop& backdrop);

/// The batches from the first up to the second that are drawn straight onto the screen, past the kept backdrop and
/// before the kept front.
std::pair<int, int> LiveBatches(int batches, const DrawList::Backdrop& backdrop, const DrawList::Front& front);

/// The calls that a renderer which drew the frame before makes for a gathered frame.
int DrawCallsOf(std::span<const DrawList::Batch> batches, const DrawList::Backdrop& backdrop,
                const DrawList::Front& front);

}  // namespace pellor
