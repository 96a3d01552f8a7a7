#pragma once

/// Gathering: the pieces of a frame go into as few draw calls as their textures allow. The largest pieces keep a call
/// of their own, which takes the cheap program of their kind; the rest share calls of up to `kTextureSlots` textures.

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace pellor {

/// What gathering reads and changes of a frame.
struct GatherFrame {
  std::span<const DrawList::Piece> pieces;
  /// As drawn: each quad is given the slot of its texture in its call.
  std::span<DrawList::Vertex> vertices;
  /// A call ends before each: the first piece after the backdrop, the first that the backdrop took in since the frame
  /// before, and the first of the front.
  size_t afterBackdrop = 0, grownFrom = 0, frontFrom = 0;
};

/// Where gathering writes its calls.
struct GatherResults {
  std::vector<DrawList::Batch>& batches;
  /// The first piece of each batch.
  std::vector<size_t>& batchPieces;
};

/// Gives the number of draw calls that gathering with the pieces at least as large as `alone` in calls of their own
/// takes, and makes them into `results`. Given none, it only counts, and stops once past `kMostDrawCalls`.
int Gather(const GatherFrame& frame, float alone, const GatherResults* results);

/// Gathers the frame in at most `kMostDrawCalls` calls, with as many of the largest pieces alone as that allows: all,
/// where the pieces are that few. `guess`, how many were alone in the frame before, is tried first, since frames tend
/// to be alike. Gives how many were alone where it had to choose, and `guess` otherwise. `areas` is room it uses.
int GatherMostAlone(const GatherFrame& frame, int guess, std::vector<float>& areas, const GatherResults& results);

}  // namespace pellor
