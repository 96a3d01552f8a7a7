/*
 * Runs DropHidden over a few pieces and checks which quads behind opaque ones are folded away or
 * cut short. The function edits pieces and vertices in place and reports the opaque areas and
 * hidden places it found, so the tests compare the vertices afterwards with the flags and areas of
 * the pieces.
 */
#include "engine/render/hiding.h"

#include <gtest/gtest.h>

#include "support/made_pieces.h"

namespace pellor {
namespace {

constexpr Rect kScreen{{0, 0}, {100, 100}};

Rect BoundsOfQuad(const MadePieces& made, int quad) {
  // Starts from the first corner instead of an empty box at the origin, which would stretch the
  // bounds to (0, 0).
  Rect bounds{made.vertices[quad * 4].position, made.vertices[quad * 4].position};
  for (int corner = 0; corner < 4; ++corner) {
    bounds.min = glm::min(bounds.min, made.vertices[quad * 4 + corner].position);
    bounds.max = glm::max(bounds.max, made.vertices[quad * 4 + corner].position);
  }
  return bounds;
}

struct Hid {
  std::vector<Rect> occluders;
  std::vector<DrawList::PieceRect> behind;

  // With no places given, the whole canvas is looked at.
  void Drop(MadePieces& made, size_t from, size_t to, std::span<const Rect> within = {}) {
    DropHidden({.pieces = made.pieces, .vertices = made.vertices, .moreCovers = {}, .canvas = kScreen}, from, to,
               within, {.occluders = occluders, .behind = behind});
  }
};

TEST(DropHidden, AQuadWhollyBehindOpaqueOnesIsFoldedAndOneTheyHideAcrossItsWidthIsCutShort) {
  // The small piece lies within the corner. The band runs from 30 to 70, and the top hides its
  // full width from 50 on, leaving 100 by 20, an area of 2000. The corner covers just 40 of its
  // width and cannot shorten it.
  const Rect small{{10, 10}, {20, 20}}, band{{0, 30}, {100, 70}}, corner{{0, 0}, {40, 40}}, top{{0, 50}, {100, 100}};
  MadePieces made;
  made.Piece(small).Piece(band).Piece(corner, true).Piece(top, true);
  Hid hid;
  hid.Drop(made, 0, made.pieces.size());

  EXPECT_TRUE(made.pieces[0].hidden);
  EXPECT_EQ(BoundsOfQuad(made, 0).Size(), Vec2(0)) << "folded to a point";
  EXPECT_FALSE(made.pieces[1].hidden);
  EXPECT_TRUE(made.pieces[1].cut);
  EXPECT_EQ(BoundsOfQuad(made, 1), (Rect{{0, 30}, {100, 50}}));
  EXPECT_FLOAT_EQ(made.pieces[1].area, 2000);
  EXPECT_FALSE(made.pieces[2].cut || made.pieces[3].cut) << "the opaque ones in front are as they were";
  EXPECT_EQ(hid.occluders.size(), 2u);
  // Behind the last piece lies the largest place hidden, a unit inside.
  ASSERT_EQ(hid.behind.size(), 1u);
  EXPECT_EQ(hid.behind[0].piece, 3u);
  EXPECT_EQ(hid.behind[0].hidden, (Rect{{1, 51}, {99, 99}}));
}

TEST(DropHidden, OnlyWhatReachesThePlacesLookedAtIsHidden) {
  MadePieces made;
  made.Piece({{10, 10}, {20, 20}}).Piece({{70, 70}, {80, 80}}).Piece(kScreen, true);
  Hid hid;
  // The last piece covers both others, but the first lies outside this place and keeps its quad.
  const Rect within[] = {{{60, 60}, {90, 90}}};
  hid.Drop(made, 0, made.pieces.size(), within);
  EXPECT_FALSE(made.pieces[0].hidden) << "outside every place looked at";
  EXPECT_TRUE(made.pieces[1].hidden);
  EXPECT_TRUE(hid.behind.empty()) << "found only over the whole canvas";
}

}  // namespace
}  // namespace pellor
