/*
 * Puts an opaque piece over one that fills the screen and checks into how many bands FindBands
 * splits the batch behind it. The split is written into the batch itself, and BandCalls then tells
 * how many calls it adds.
 */
#include "engine/render/bands.h"

#include <gtest/gtest.h>

#include "support/made_pieces.h"

namespace pellor {
namespace {

constexpr Rect kScreen{{0, 0}, {100, 100}};

TEST(FindBands, ABatchIsDrawnAroundWhatHidesItWhereThatSavesEnoughAndTheFrameMayTakeTheCalls) {
  struct Case {
    const char* name;
    Program program;
    Rect hidden;
    int mostCalls;
    int bands;
  };
  // A strip across the full width leaves a band above and one below; a hole in the middle leaves
  // four sides. Two bands would make three calls of the two, more than a limit of 2 allows. The
  // square from 45 to 55 hides just 1% of the screen, and a batch hidden wholly has nothing to
  // draw around.
  const Case cases[] = {
      {"above and below", Program::Picture, {{0, 20}, {100, 80}}, 40, 2},
      {"all round", Program::Picture, {{20, 20}, {80, 80}}, 40, 4},
      {"too few calls left", Program::Picture, {{0, 20}, {100, 80}}, 2, 0},
      {"too little hidden", Program::Picture, {{45, 45}, {55, 55}}, 40, 0},
      {"gathered small pieces", Program::Mixed, {{0, 20}, {100, 80}}, 40, 0},
      {"hidden wholly", Program::Picture, kScreen, 40, 0},
  };
  for (const Case& test : cases) {
    MadePieces made;
    made.Piece(kScreen).Piece(test.hidden, true);
    DrawList::Batch batches[] = {{.firstQuad = 0, .quadCount = 1, .program = test.program},
                                 {.firstQuad = 1, .quadCount = 1, .program = Program::Solid}};
    const size_t batchPieces[] = {0, 1};
    const DrawList::PieceRect behind[] = {{.piece = 1, .hidden = test.hidden}};
    FindBands({.batches = batches,
               .batchPieces = batchPieces,
               .pieces = made.pieces,
               .vertices = made.vertices,
               .quadAreas = made.quadAreas,
               .behind = behind,
               .canvas = kScreen,
               .first = 0,
               .end = 2,
               .calls = 2,
               .mostCalls = test.mostCalls});
    EXPECT_EQ(batches[0].bands, test.bands) << test.name;
    EXPECT_EQ(batches[0].hidden.Empty(), test.bands == 0) << test.name;
    // The batch costs one call anyway, so n bands add n - 1, and an unsplit batch, with 0 bands,
    // adds none.
    EXPECT_EQ(BandCalls(batches, 0, 2), std::max(test.bands - 1, 0)) << test.name;
    EXPECT_TRUE(batches[1].hidden.Empty()) << test.name << ": nothing is drawn after the last";
  }
}

}  // namespace
}  // namespace pellor
