/*
 * Feeds hand-made frames to FindKeptBackdrop and FindRedraws and checks which part of the backdrop
 * is kept, what is drawn into it again and how many draw calls that takes. A Gathered frame is
 * filled batch by batch, and then Keep is called on it, often several times. The backdrop member
 * carries over between those calls, so each result builds on the one before and the order of the
 * calls matters.
 */
#include "engine/render/kept_backdrop.h"

#include <gtest/gtest.h>

#include "support/made_pieces.h"

namespace pellor {
namespace {

constexpr Rect kScreen{{0, 0}, {100, 100}};
// Far enough apart that a change in one, even a few units larger, does not reach the other.
constexpr Rect kLeft{{10, 10}, {20, 20}}, kRight{{80, 80}, {90, 90}};

/// A gathered frame made by hand: each batch holds the pieces from its first up to the next's.
struct Gathered {
  MadePieces made;
  std::vector<DrawList::Batch> batches;
  std::vector<size_t> batchPieces;
  DrawList::Front front;
  DrawList::Backdrop backdrop;

  // Appends a batch over the pieces given and returns the frame, so that batches can be chained in
  // drawing order.
  Gathered& Batch(std::initializer_list<std::pair<Rect, bool>> pieces, Program program = Program::Solid) {
    batchPieces.push_back(made.pieces.size());
    DrawList::Batch& batch = batches.emplace_back();
    // Each made piece is one quad, so the count of pieces so far is also the index of the batch's
    // first quad.
    batch.firstQuad = static_cast<int>(made.pieces.size());
    batch.program = program;
    for (const auto& [area, opaque] : pieces) made.Piece(area, opaque);
    batch.quadCount = static_cast<int>(made.pieces.size()) - batch.firstQuad;
    return *this;
  }

  // The namespace is spelled out because this member hides the free function of the same name.
  int DrawCallsOf() const { return pellor::DrawCallsOf(batches, backdrop, front); }

  KeptBackdropFrame Frame(size_t grownFrom, int mostCalls = 40) const {
    return {.pieces = made.pieces,
            .batches = batches,
            .batchPieces = batchPieces,
            .vertices = made.vertices,
            .canvas = kScreen,
            .grownFrom = grownFrom,
            .mostCalls = mostCalls,
            .front = &front};
  }

  // Ends the backdrop after the given number of pieces and finds what to keep. With continues it
  // goes on from the picture in backdrop, taking in the changes and the pieces from grownFrom on;
  // otherwise a new picture is begun.
  size_t Keep(size_t pieces, bool continues, std::initializer_list<Rect> changes = {}, size_t grownFrom = 0,
              int mostCalls = 40) {
    BackdropEnd end{.pieces = pieces, .continues = continues};
    for (const Rect& change : changes) end.changes[end.changeCount++] = change;
    // A new picture has nothing to grow from, so grownFrom is put at its end and the argument is
    // ignored.
    return FindKeptBackdrop(Frame(continues ? grownFrom : pieces, mostCalls), end, continues, backdrop);
  }
};

TEST(FindKeptBackdrop, ANewPictureIsDrawnWholeAndOneThatGoesOnTakesInWhatChangedOrGrew) {
  Gathered frame;
  frame.Batch({{kScreen, false}}).Batch({{kLeft, false}, {kRight, false}}).Batch({{kLeft, false}});

  EXPECT_EQ(frame.Keep(0, false), 0u);
  EXPECT_FALSE(frame.backdrop.still) << "nothing kept";

  EXPECT_EQ(frame.Keep(3, false), 3u);
  EXPECT_TRUE(frame.backdrop.still);
  EXPECT_EQ(frame.backdrop.previous, 0u) << "a new picture";
  EXPECT_EQ(frame.backdrop.quads, 3);
  EXPECT_EQ(frame.backdrop.batches, 2);
  EXPECT_EQ(frame.DrawCallsOf(), 4) << "the two batches into the picture, its copy, and the batch after it";
  const uint64_t made = frame.backdrop.generation;

  // Growing from 3 when the backdrop ends at 3 adds no piece, and there are no changes either, so
  // the picture can be copied as it stands.
  frame.Keep(3, true, {}, 3);
  EXPECT_EQ(frame.backdrop.generation, made) << "as it was";
  EXPECT_EQ(frame.backdrop.previous, made);
  EXPECT_EQ(frame.DrawCallsOf(), 2) << "the copy and the batch after it";

  frame.Keep(3, true, {kLeft}, 3);
  EXPECT_NE(frame.backdrop.generation, made);
  EXPECT_EQ(frame.backdrop.previous, made) << "drawn on the picture before";
  ASSERT_EQ(frame.backdrop.Changes().size(), 1u);
  EXPECT_EQ(frame.backdrop.changes[0], (Rect{{9, 9}, {21, 21}})) << "a unit more for the rounding of edges";

  // Pieces 1 and 2 are new to the picture. Both are in batch 1, so the calls are that batch, the
  // copy and the batch after it: 3.
  frame.Keep(3, true, {}, 1);
  EXPECT_EQ(frame.backdrop.grownBatch, 1) << "the pieces it took in are drawn over it once";
  EXPECT_EQ(frame.DrawCallsOf(), 3);
}

TEST(FindRedraws, WhatAChangeReachesIsDrawnAgainButWhatAnOpaquePieceOverItHides) {
  struct Case {
    const char* name;
    bool coverOpaque;
    Rect change;
    std::vector<int> batches;
  };
  // The change from 14 to 16 becomes 13 to 17, and its cover must span 12 to 18. The piece at
  // kLeft spans 10 to 20, so when opaque it hides batch 0 there. A change starting at x = 8 sticks
  // out of it, and batch 0 is needed again.
  const Case cases[] = {
      {"behind a see-through piece", false, {{14, 14}, {16, 16}}, {0, 1}},
      {"behind an opaque piece", true, {{14, 14}, {16, 16}}, {1}},
      {"reaching past the opaque piece", true, {{8, 14}, {16, 16}}, {0, 1}},
      {"on the background alone", true, {{40, 40}, {50, 50}}, {0}},
  };
  // Each change takes in a unit for the rounding of edges, and what covers it one more.
  for (const Case& test : cases) {
    Gathered frame;
    frame.Batch({{kScreen, true}}).Batch({{kLeft, test.coverOpaque}, {kRight, false}});
    frame.Keep(2, true, {test.change}, 2);
    std::vector<int> batches;
    for (const DrawList::Backdrop::Redraw& redraw : frame.backdrop.redraws) batches.push_back(redraw.batch);
    EXPECT_EQ(batches, test.batches) << test.name;
  }
}

TEST(FindRedraws, ByKindABatchOfSeveralTexturesIsDrawnAgainInRunsOfOneTextureByTheCheapProgram) {
  Gathered frame;
  frame.Batch({{kLeft, false}, {kLeft, false}, {kLeft, false}}, Program::Mixed);
  for (DrawList::Piece& piece : frame.made.pieces) piece.program = Program::Picture;
  // The middle piece's texture is in the second slot.
  for (int corner = 4; corner < 8; ++corner) frame.made.vertices[corner].slot = 1;
  // FindRedraws is called directly here, so the backdrop fields it works from are set by hand
  // instead of by Keep.
  frame.backdrop.still = true;
  frame.backdrop.batches = 1;
  frame.backdrop.changeCount = 1;
  frame.backdrop.changes[0] = kLeft;

  FindRedraws(frame.Frame(1), 1, true, frame.backdrop);
  ASSERT_EQ(frame.backdrop.redraws.size(), 3u);
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(frame.backdrop.redraws[run].program, Program::Picture);
    EXPECT_EQ(frame.backdrop.redraws[run].firstQuad, run);
    EXPECT_EQ(frame.backdrop.redraws[run].slot, run == 1 ? 1 : 0);
  }
  // The same backdrop is used again: the single redraw expected below shows that the three earlier
  // ones are replaced, not added to.
  FindRedraws(frame.Frame(1), 1, false, frame.backdrop);
  ASSERT_EQ(frame.backdrop.redraws.size(), 1u) << "not by kind, one run of the batch's program";
  EXPECT_EQ(frame.backdrop.redraws[0].program, Program::Mixed);
  EXPECT_EQ(frame.backdrop.redraws[0].quadCount, 3);
}

TEST(FindKeptBackdrop, ChangesAreJoinedWhereDrawingThemApartTakesMoreCallsThanTheFrameMay) {
  Gathered frame;
  frame.Batch({{kScreen, false}}).Batch({{kLeft, false}, {kRight, false}});
  frame.Keep(2, true, {kLeft, kRight}, 2);
  EXPECT_EQ(frame.backdrop.Changes().size(), 2u);
  EXPECT_EQ(frame.backdrop.redraws.size(), 4u) << "each change, in each batch";

  // Two changes in two batches would take 4 redraws besides the copy, over the limit of 3 calls.
  // Joined into one change they take 2 redraws and the copy, which just fits.
  frame.Keep(2, true, {kLeft, kRight}, 2, 3);
  EXPECT_EQ(frame.backdrop.Changes().size(), 1u);
  EXPECT_EQ(frame.backdrop.redraws.size(), 2u);
  EXPECT_LE(frame.DrawCallsOf(), 3);
  EXPECT_NE(frame.backdrop.previous, 0u) << "still drawn on the picture before";
}

}  // namespace
}  // namespace pellor
