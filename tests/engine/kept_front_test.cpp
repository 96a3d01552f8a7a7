/*
 * Checks when ChooseFront keeps the last pieces of a frame as a front that is laid over the rest.
 * Each call compares the current pieces with those of the frame before and carries their still
 * time forward, so the tests pass one frame's pieces on as the next one's last. The
 * DrawList::Front is also reused between calls, as it tells whether the front is new or kept.
 */
#include "engine/render/kept_front.h"

#include <gtest/gtest.h>

#include "support/made_pieces.h"

namespace pellor {
namespace {

constexpr Rect kScreen{{0, 0}, {100, 100}};

/// A backdrop, and two layers over the lower half.
MadePieces Layers(uint8_t top = 255) {
  MadePieces made;
  made.Piece(kScreen).Piece({{0, 0}, {100, 50}}).Piece({{0, 0}, {100, 50}}, false, top);
  return made;
}

// Runs one frame, with the backdrop ending after piece 1. The result is the piece the front starts
// from, or the number of pieces if there is none.
size_t Choose(MadePieces& now, const MadePieces& last, DrawList::Front& front, float seconds) {
  return ChooseFront({.pieces = now.pieces,
                      .lastPieces = last.pieces,
                      .vertices = now.vertices,
                      .lastVertices = last.vertices,
                      .canvas = kScreen,
                      .seconds = seconds},
                     1, front);
}

TEST(ChooseFront, LastPiecesThatStayedStillLongEnoughAreLaidWhereTheyAreAndStayTheSameFrontWhileTheyStay) {
  DrawList::Front front;
  MadePieces last = Layers();
  // Half the time needed, so one still frame is too few and two are enough.
  const float step = tuning::kLeastFrontSeconds / 2;
  size_t from = 0;
  int frame = 0;
  for (; frame < 4 && !front.still; ++frame) {
    MadePieces now = Layers();
    from = Choose(now, last, front, step);
    // Hands on the still time gathered in now; starting from fresh pieces would begin the count
    // again.
    last = now;
  }
  EXPECT_EQ(frame, 2) << "kept once still for long enough";
  EXPECT_EQ(from, 1u) << "no sooner than the backdrop's end";
  // Counts the quads before the front, here the backdrop's one.
  EXPECT_EQ(front.quads, 1);
  EXPECT_FALSE(front.kept) << "new";
  ASSERT_EQ(front.placeCount, 1);
  EXPECT_EQ(front.places[0], (Rect{{0, 0}, {100, 50}}));
  const uint64_t generation = front.generation;

  MadePieces again = Layers();
  Choose(again, last, front, step);
  EXPECT_TRUE(front.kept);
  EXPECT_EQ(front.generation, generation);

  // The top layer changes: nothing after it is still, so there is no front.
  MadePieces changed = Layers(100);
  EXPECT_EQ(Choose(changed, again, front, step), changed.pieces.size());
  EXPECT_FALSE(front.still);
}

TEST(ChooseFront, AFrontThatSavesLessThanItsShareIsNotKept) {
  DrawList::Front front;
  // One layer saves nothing: laying it costs as much as drawing it.
  MadePieces last, now;
  last.Piece(kScreen).Piece({{0, 0}, {100, 50}});
  // The layer has already been still for long enough, so what it saves is the only ground left for
  // refusing it.
  last.pieces[1].tailStill = tuning::kLeastFrontSeconds;
  now.Piece(kScreen).Piece({{0, 0}, {100, 50}});
  EXPECT_EQ(Choose(now, last, front, 0.02f), 2u);
  EXPECT_FALSE(front.still);
}

}  // namespace
}  // namespace pellor
