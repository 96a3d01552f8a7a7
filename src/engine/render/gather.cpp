#include "engine/render/gather.h"

#include <algorithm>
#include <functional>

#include "engine/render/canvas_rects.h"
#include "engine/render/texture.h"

namespace pellor {

using namespace canvas_rects;

namespace {

using Piece = DrawList::Piece;
using Vertex = DrawList::Vertex;

/// Gives the quads' corners the texture slot. It runs over thousands of corners a frame, and so a quad at a time.
void SetSlot(std::span<Vertex> vertices, int firstQuad, int quadCount, uint8_t slot) {
  Vertex* corner = vertices.data() + static_cast<size_t>(firstQuad) * 4;
  for (const Vertex* end = corner + static_cast<size_t>(quadCount) * 4; corner != end; corner += 4) {
    corner[0].slot = corner[1].slot = corner[2].slot = corner[3].slot = slot;
  }
}

bool SameKind(const Piece& one, const Piece& other) {
  return one.texture == other.texture && one.program == other.program && one.opaque == other.opaque &&
         one.effect == other.effect;
}

}  // namespace

int Gather(const GatherFrame& frame, float alone, const GatherResults* results) {
  constexpr int kMaxBatchQuads = DrawList::kMaxBatchQuads;
  const bool count = results == nullptr;
  const std::span<const Piece> pieces = frame.pieces;
  int calls = 0, quads = 0, held = 0;
  bool gathering = false;
  std::array<Texture*, DrawList::kTextureSlots> textures{};
  const std::optional<Material>* effect = nullptr;
  DrawList::Batch* batch = nullptr;
  // The piece whose kind all in the call share, if they do; and the last piece in the call.
  const Piece* kind = nullptr;
  size_t lastTaken = pieces.size();
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Piece& piece = pieces[index];
    // The backdrop ends a call, so that it can be drawn apart.
    if (index == frame.afterBackdrop || index == frame.grownFrom || index == frame.frontFrom) {
      gathering = false, kind = nullptr;
    }
    if (piece.hidden) {
      // Its quads are folded away; a call that gathers others may take them in passing, as they lie in between.
      gathering = gathering && quads + piece.quadCount <= kMaxBatchQuads;
      if (gathering) {
        quads += piece.quadCount;
        if (!count) batch->quadCount += piece.quadCount;
        lastTaken = index;
      }
      continue;
    }
    const bool ownCall = piece.area >= alone;
    int slot = 0;
    while (slot < held && textures[slot] != piece.texture) ++slot;
    // A piece drawn just as the call before it is drawn, right after it, goes with it even where it would be alone;
    // so does an opaque one after see-through ones, as the middle of a frame after its border, which blending leaves
    // as it is.
    const bool alike = kind && lastTaken + 1 == index &&
                       (SameKind(*kind, piece) || (piece.opaque && !kind->opaque && kind->Alike(piece, false))) &&
                       quads + piece.quadCount <= kMaxBatchQuads;
    const bool joins = alike || (gathering && !ownCall && *effect == piece.effect &&
                                 quads + piece.quadCount <= kMaxBatchQuads &&
                                 (!piece.texture || slot < held || held < DrawList::kTextureSlots));
    lastTaken = index;
    if (joins && !alike) kind = kind && SameKind(*kind, piece) ? kind : nullptr;
    if (!joins) {
      kind = &piece;
      // Counting, it is enough to know that the frame takes too many.
      if (++calls > tuning::kMostDrawCalls && count) return calls;
      gathering = !ownCall;
      quads = held = slot = 0;
      effect = &piece.effect;
      if (!count) {
        results->batchPieces.push_back(index);
        batch = &results->batches.emplace_back(DrawList::Batch{
            .firstQuad = piece.firstQuad, .effect = piece.effect, .program = piece.program, .opaque = piece.opaque});
      }
    } else if (!count) {
      // Pieces that differ only in their opacity keep their program.
      if (piece.program != batch->program || slot != 0) batch->program = Program::Mixed;
      batch->opaque = batch->opaque && piece.opaque;
    }
    quads += piece.quadCount;
    const bool newTexture = piece.texture && slot == held;
    if (newTexture) textures[held++] = piece.texture;
    if (count) continue;

    batch->quadCount += piece.quadCount;
    if (newTexture) {
      piece.texture->MarkUsed();
      batch->textures[batch->textureCount++] = piece.texture->shared_from_this();
    }
    // A piece's quads share their slot, which is 0 as they are made, so one tells whether all need it.
    const auto slotByte = static_cast<uint8_t>(slot);
    if (frame.vertices[static_cast<size_t>(piece.firstQuad) * 4].slot != slotByte) {
      SetSlot(frame.vertices, piece.firstQuad, piece.quadCount, slotByte);
    }
  }
  return calls;
}

int GatherMostAlone(const GatherFrame& frame, int guess, std::vector<float>& areas, const GatherResults& results) {
  constexpr int kMostDrawCalls = tuning::kMostDrawCalls;
  if (frame.pieces.size() <= kMostDrawCalls) {
    Gather(frame, 0, &results);
    return guess;
  }
  areas.clear();
  for (const Piece& piece : frame.pieces) areas.push_back(piece.area);
  std::ranges::partial_sort(areas, areas.begin() + kMostDrawCalls, std::greater{});
  const auto fits = [&](int alone) {
    return areas[alone - 1] > 0 && Gather(frame, areas[alone - 1], nullptr) <= kMostDrawCalls;
  };
  // Gathering is greedy, and a piece alone only forbids calls that would hold it with others, so one more piece alone
  // never takes fewer calls: the most that fit are found by halving. Frames tend to be alike, and the last frame's
  // answer is tried first, so that most frames count once and gather once.
  constexpr int kMostAlone = kMostDrawCalls - 1;
  int low = 0, high = kMostAlone;
  guess = std::clamp(guess, 0, kMostAlone);
  if (guess < kMostAlone && fits(guess + 1)) {
    low = guess + 1;
  } else {
    high = guess - 1;
    // The guess is then the answer if it fits at all; none alone is the answer of last resort.
    if (guess == 0) {
      Gather(frame, kFar, &results);
      return guess;
    }
    if (areas[guess - 1] > 0 && Gather(frame, areas[guess - 1], &results) <= kMostDrawCalls) return guess;
    results.batches.clear();
    results.batchPieces.clear();
  }
  while (low < high) {
    const int alone = (low + high + 1) / 2;
    if (fits(alone)) {
      low = alone;
    } else {
      high = alone - 1;
    }
  }
  Gather(frame, low > 0 ? areas[low - 1] : kFar, &results);
  return low;
}

}  // namespace pellor
