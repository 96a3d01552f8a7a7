#include "engine/render/backdrop_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/made_pieces.h"

namespace pellor {
namespace {

constexpr Rect kScreen{{0, 0}, {100, 100}};

using Made = MadePieces;

FramesAsMade Frames(Made& now, const Made& last, size_t lastKept = 0, bool wary = false) {
  return {.pieces = now.pieces,
          .lastPieces = last.pieces,
          .vertices = now.vertices,
          .lastVertices = last.vertices,
          .canvas = kScreen,
          .seconds = 0.1f,
          .lastKept = lastKept,
          .wary = wary};
}

const Rect kBack{{0, 0}, {100, 100}}, kLeft{{0, 0}, {10, 10}}, kRight{{90, 90}, {100, 100}},
    kMiddle{{40, 40}, {60, 60}};

TEST(MatchPieces, APieceThatComesOrGoesLeavesThoseAfterItMatched) {
  Made last;
  last.Piece(kBack).Piece(kLeft).Piece(kRight);
  struct Case {
    const char* name;
    std::vector<Rect> now;
    std::vector<size_t> then;
    std::vector<bool> changed;
    bool gone;
  };
  const Case cases[] = {
      {"all as before", {kBack, kLeft, kRight}, {0, 1, 2}, {false, false, false}, false},
      {"one gone", {kBack, kRight}, {0, 2}, {false, false}, true},
      {"one new", {kBack, kMiddle, kLeft, kRight}, {0, 1, 1, 2}, {false, true, false, false}, false},
      {"one moved", {kBack, kMiddle, kRight}, {0, 1, 2}, {false, true, false}, false},
  };
  for (const Case& test : cases) {
    Made now;
    for (const Rect& area : test.now) now.Piece(area);
    BackdropMatch match;
    MatchPieces(Frames(now, last), match);
    EXPECT_EQ(match.looked, test.now.size()) << test.name;
    bool gone = false;
    auto differs = match.differing.begin();
    for (size_t index = 0; index < test.then.size(); ++index) {
      const bool listed = differs != match.differing.end() && differs->piece == index;
      EXPECT_EQ(listed && differs->changed, test.changed[index]) << test.name << " " << index;
      if (listed) {
        EXPECT_EQ(differs->then, test.then[index]) << test.name << " " << index;
        gone = gone || differs->gone;
        ++differs;
      }
    }
    EXPECT_EQ(differs, match.differing.end()) << test.name;
    EXPECT_EQ(gone, test.gone) << test.name;
    EXPECT_EQ(match.unchanged, test.now.size() == 3 && !test.gone && test.changed[1] == false) << test.name;
  }
}

TEST(MatchPieces, APieceCopiedFromTheLastFramesPieceInItsPlaceIsAsItWasAndOneCopiedFromAnotherIsLookedAt) {
  Made last, now;
  last.Piece(kBack).Piece(kLeft).Piece(kRight);
  // The first piece's quads were copied from the last frame's third: they are not those of its first.
  now.Piece(kRight).Piece(kLeft).Piece(kRight);
  now.pieces[0].copiedFrom = 2;
  now.pieces[1].copiedFrom = 1;
  BackdropMatch match;
  MatchPieces(Frames(now, last), match);
  ASSERT_FALSE(match.differing.empty());
  EXPECT_EQ(match.differing[0].piece, 0u);
  EXPECT_TRUE(match.differing[0].changed);
  EXPECT_EQ(match.differing.size(), 1u) << "the copy of the piece in its place is as it was";
}

TEST(MatchPieces, StillnessGrowsBySecondsUpToWhatIsNeededAndStartsAgainWhenAPieceChanges) {
  Made last, now;
  last.Piece(kBack).Piece(kLeft);
  last.pieces[0].still = tuning::kLeastStillSeconds - 0.05f;
  last.pieces[1].still = 0.3f;
  now.Piece(kBack).Piece(kMiddle);
  BackdropMatch match;
  MatchPieces(Frames(now, last), match);
  EXPECT_FLOAT_EQ(now.pieces[0].still, tuning::kLeastStillSeconds);
  EXPECT_EQ(now.pieces[1].still, 0);
}

TEST(CollectChanges, AMovedQuadChangesItsPlaceBeforeAndAfterUnlessAnOpaquePieceThatStaysHidesIt) {
  Made last, now;
  const Rect cover{{30, 30}, {70, 70}};
  last.Piece(kBack).Piece(kLeft).Piece(cover, true).Piece(kRight);
  now.Piece(kBack).Piece({{40, 40}, {50, 50}}).Piece(cover, true).Piece(kRight);
  BackdropMatch match;
  const FramesAsMade frames = Frames(now, last);
  MatchPieces(frames, match);
  CollectChanges(frames, match);
  // Ends before the moved piece, and at the end of the frame.
  ASSERT_EQ(match.places.size(), 2u);
  EXPECT_EQ(match.places[0].pieces, 1u);
  EXPECT_EQ(match.places[0].changeCount, 0);
  // The place it left is a change; the one it came to lies behind the cover, which stays.
  const BackdropPlace& end = match.places[1];
  ASSERT_EQ(end.changeCount, 1);
  EXPECT_EQ(end.changes[0], kLeft);
}

TEST(WeighEnds, TheBackdropEndsBeforeWhatMovesWhereThatSavesEnoughAndGrowsOverWhatCameToRest) {
  Made last, now;
  // Three screens of still pieces, and a small one that moves on top.
  last.Piece(kBack).Piece(kBack, false, 200).Piece(kBack, false, 100).Piece(kLeft);
  now.Piece(kBack).Piece(kBack, false, 200).Piece(kBack, false, 100).Piece(kRight);
  FramesAsMade frames = Frames(now, last);
  BackdropEnd end = ChooseBackdrop(frames);
  EXPECT_EQ(end.pieces, 3u);
  EXPECT_FALSE(end.continues);
  // A copy and the mover, less than the four drawn whole.
  EXPECT_LT(end.cost, 1.5f);

  // Kept in the frame before up to the mover, it continues there.
  frames.lastKept = 3;
  end = ChooseBackdrop(frames);
  EXPECT_TRUE(end.continues);
  EXPECT_EQ(end.grownFrom, 3u);

  // A single screen saves nothing by being kept.
  Made one, oneBefore;
  one.Piece(kBack).Piece(kRight);
  oneBefore.Piece(kBack).Piece(kLeft);
  EXPECT_EQ(ChooseBackdrop(Frames(one, oneBefore)).pieces, 0u);
}

TEST(WeighEnds, SoonAfterGivingPiecesBackTheBackdropTakesInOnlyWhatHasStayedStill) {
  Made last, now;
  last.Piece(kBack).Piece(kBack, false, 200).Piece(kBack, false, 100).Piece(kLeft);
  now.Piece(kBack).Piece(kBack, false, 200).Piece(kBack, false, 100).Piece(kRight);
  // Kept up to the second piece; the third came to rest only now.
  last.pieces[2].still = 0;
  const FramesAsMade frames = Frames(now, last, 2, true);
  const BackdropEnd wary = ChooseBackdrop(frames);
  EXPECT_TRUE(wary.continues);
  EXPECT_EQ(wary.pieces, 2u) << "took in what stayed only a moment";
  FramesAsMade calm = frames;
  calm.wary = false;
  const BackdropEnd taken = ChooseBackdrop(calm);
  EXPECT_TRUE(taken.continues);
  EXPECT_EQ(taken.pieces, 3u);
}

}  // namespace
}  // namespace pellor
