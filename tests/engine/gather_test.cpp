/*
 * Builds lists of picture pieces and checks how Gather packs them into draw calls: how many
 * textures share a call, where a call has to end and which pieces get one to themselves. Gather
 * appends batches and the piece each starts with, and writes texture slots into the vertices.
 * GatherMostAlone searches on top of it for how many of the largest pieces can stay alone within
 * the call limit.
 */
#include "engine/render/gather.h"

#include <gtest/gtest.h>

#include "engine/render/canvas_rects.h"
#include "engine/render/texture.h"
#include "support/made_pieces.h"

namespace pellor {
namespace {

constexpr Rect kSmall{{0, 0}, {10, 10}};
constexpr Rect kLarge{{0, 0}, {100, 100}};

/// Pictures of as many textures, one piece each, in the order given.
struct Pictures {
  std::vector<std::shared_ptr<Texture>> textures;
  MadePieces made;
  std::vector<DrawList::Batch> batches;
  std::vector<size_t> batchPieces;

  // Textures are made as far as the index asks, so a repeated index gives a piece the same
  // texture. Returns itself so that calls can be chained.
  Pictures& Add(int texture, const Rect& area = kSmall) {
    while (static_cast<int>(textures.size()) <= texture) {
      textures.push_back(Texture::FromBitmap({{1, 1}, {static_cast<uint8_t>(textures.size()), 0, 0, 255}}));
    }
    made.Piece(area);
    // A bare pointer; the list of textures above keeps its target alive.
    made.pieces.back().texture = textures[texture].get();
    made.pieces.back().program = Program::Picture;
    return *this;
  }

  GatherFrame Frame(size_t afterBackdrop = 0, size_t grownFrom = 0, size_t frontFrom = 0) {
    return {.pieces = made.pieces,
            .vertices = made.vertices,
            .afterBackdrop = afterBackdrop,
            .grownFrom = grownFrom,
            .frontFrom = frontFrom};
  }

  // Empties the results first, so that their size can be compared with the calls of this run.
  // Without results Gather only counts, and both ways must agree.
  int Gathered(const GatherFrame& frame, float alone) {
    batches.clear();
    batchPieces.clear();
    const GatherResults results{batches, batchPieces};
    const int calls = Gather(frame, alone, &results);
    EXPECT_EQ(calls, static_cast<int>(batches.size()));
    EXPECT_EQ(Gather(frame, alone, nullptr), calls) << "counting finds the calls that gathering makes";
    return calls;
  }

  // Four vertices make a quad; the first one of the piece's first quad stands for the rest.
  uint8_t SlotOf(size_t piece) const { return made.vertices[made.pieces[piece].firstQuad * 4].slot; }
};

// Textures 0 to 7 fill the first call. The second holds 8, 9 and 3 in slots 0, 1 and 2, as slots
// are given anew in each call.
TEST(Gather, PiecesShareACallUpToEightTexturesEachQuadTakingItsTexturesSlot) {
  Pictures pictures;
  for (int texture = 0; texture < 10; ++texture) pictures.Add(texture);
  pictures.Add(3);
  ASSERT_EQ(pictures.Gathered(pictures.Frame(), canvas_rects::kFar), 2);
  EXPECT_EQ(pictures.batchPieces, (std::vector<size_t>{0, 8}));
  EXPECT_EQ(pictures.batches[0].textureCount, 8);
  EXPECT_EQ(pictures.batches[0].program, Program::Mixed) << "eight textures take the full shader";
  EXPECT_EQ(pictures.batches[1].quadCount, 3);
  for (size_t piece = 0; piece < 8; ++piece) EXPECT_EQ(pictures.SlotOf(piece), piece);
  EXPECT_EQ(pictures.SlotOf(9), 1);
  EXPECT_EQ(pictures.SlotOf(10), 2) << "a texture that the call holds already keeps its slot";
}

TEST(Gather, ACallEndsWhereTheBackdropOrTheFrontBeginsAndALargePieceKeepsACallOfItsOwn) {
  struct Case {
    const char* name;
    size_t afterBackdrop, grownFrom, frontFrom;
    float alone;
    std::vector<size_t> batchPieces;
  };
  // 10000, just the area of the large piece, which is enough to set it apart; the small ones have
  // 100.
  const float large = kLarge.Size().x * kLarge.Size().y;
  // The four pieces have textures 0, 1, 2 and 0, and the third is large. The expected lists name
  // the piece that starts each call: a backdrop grown from 1 to 3 gives calls from 0, 1 and 3, and
  // a large piece alone ends the call before it and starts another after it.
  const Case cases[] = {
      {"all together", 0, 0, 0, canvas_rects::kFar, {0}},
      {"after the backdrop", 2, 2, 4, canvas_rects::kFar, {0, 2}},
      {"what the backdrop took in", 3, 1, 4, canvas_rects::kFar, {0, 1, 3}},
      {"the front", 0, 0, 3, canvas_rects::kFar, {0, 3}},
      {"the large piece alone", 0, 0, 4, large, {0, 2, 3}},
  };
  for (const Case& test : cases) {
    Pictures pictures;
    pictures.Add(0).Add(1).Add(2, kLarge).Add(0);
    pictures.Gathered(pictures.Frame(test.afterBackdrop, test.grownFrom, test.frontFrom), test.alone);
    EXPECT_EQ(pictures.batchPieces, test.batchPieces) << test.name;
  }
  Pictures alone;
  alone.Add(0).Add(1).Add(2, kLarge).Add(0);
  alone.Gathered(alone.Frame(0, 0, 4), large);
  EXPECT_EQ(alone.batches[1].program, Program::Picture) << "a piece alone takes the cheap program of its kind";
  EXPECT_EQ(alone.batches[1].textureCount, 1);
}

TEST(Gather, AHiddenPieceIsTakenInPassingByTheCallAroundIt) {
  Pictures pictures;
  pictures.Add(0).Add(1).Add(0);
  pictures.made.pieces[1].hidden = true;
  // Ending the call at the hidden piece would cost a second one. Its quad is carried along
  // instead, counted among the three, but texture 1 takes no slot, so the cheap program still
  // serves.
  ASSERT_EQ(pictures.Gathered(pictures.Frame(), canvas_rects::kFar), 1);
  EXPECT_EQ(pictures.batches[0].quadCount, 3);
  EXPECT_EQ(pictures.batches[0].textureCount, 1) << "its texture is not taken";
  EXPECT_EQ(pictures.batches[0].program, Program::Picture);
}

TEST(GatherMostAlone, FindsTheMostLargestPiecesAloneThatKeepToTheMostCallsWhateverTheGuess) {
  // Forty pieces of forty textures, largest first: with k of them alone the frame takes k + (40 - k) / 8 calls,
  // rounded up, and twelve is the most that keep to sixteen.
  Pictures pictures;
  for (int texture = 0; texture < 40; ++texture) {
    // Areas fall from 1000 to 610 without a tie, so which pieces are the largest is not in doubt.
    pictures.Add(texture, {{0, 0}, {100.0f - static_cast<float>(texture), 10}});
  }
  // Guesses below, at and above the answer. Twelve alone take 12 + 4 = 16 calls, while thirteen
  // take 13 + 4 = 17, one too many.
  for (const int guess : {0, 5, 12, 13, 15}) {
    pictures.batches.clear();
    pictures.batchPieces.clear();
    std::vector<float> areas;
    const int alone = GatherMostAlone(pictures.Frame(0, 0, 40), guess, areas,
                                      {pictures.batches, pictures.batchPieces});
    EXPECT_EQ(alone, 12) << "guessed " << guess;
    EXPECT_EQ(pictures.batches.size(), static_cast<size_t>(tuning::kMostDrawCalls)) << "guessed " << guess;
    // Batch 11 is the last with a piece alone, and batch 12 the first that is shared.
    EXPECT_EQ(pictures.batches[11].textureCount, 1) << "guessed " << guess;
    EXPECT_EQ(pictures.batches[12].textureCount, 8) << "guessed " << guess;
  }
  Pictures few;
  few.Add(0, kLarge).Add(1);
  std::vector<float> areas;
  // Two pieces fit the limit anyway, so the guess comes back as it was given, even though it
  // exceeds their number.
  EXPECT_EQ(GatherMostAlone(few.Frame(0, 0, 2), 7, areas, {few.batches, few.batchPieces}), 7)
      << "with no more pieces than calls, nothing is chosen";
  EXPECT_EQ(few.batches.size(), 2u) << "and each piece takes a call of its own";
}

}  // namespace
}  // namespace pellor
