/*
 * Bakes small drawings, layouts, tables and sounds written on the spot, then checks what the
 * engine loads from the result. Sources are put down first, then baked and opened, and only then
 * asked for; a source changed later counts after another bake. Some tests compare single texels of
 * an atlas page, others read a draw list's vertices after its end to tell what was hidden or which
 * fan was used. Fractions of a sprite count y upwards from its bottom, texels downwards from its
 * top, so the two are turned over where they meet.
 */
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/ui/picture.h"
#include "support/bake_fixture.h"

namespace pellor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF;

/// As 0xRRGGBBAA, counted from the sprite's top left corner.
uint32_t PixelOf(std::string_view address, int x, int y) {
  const Sprite sprite = Assets::LoadSprite(address);
  if (!sprite) throw std::runtime_error(fmt::format("{} was not baked", address));
  const Bitmap page = sprite->texture->TakeBitmap();
  // The uv is a fraction of the page, so it is rounded back to whole texels. Negative x or y are
  // allowed, and read the border before the sprite.
  const glm::ivec2 at = glm::ivec2(glm::round(sprite->uv.min * Vec2(page.size))) + glm::ivec2(x, y);
  uint32_t pixel = 0;
  // Red goes in first and ends in the highest byte: FF, 00, 00, FF gives 0xFF0000FF.
  for (int channel = 0; channel < 4; ++channel)
    pixel = pixel << 8 | page.bytes.at((at.y * page.size.x + at.x) * 4 + channel);
  return pixel;
}

std::string Square(std::string_view key, std::string_view fill, int side = 16) {
  return fmt::format(R"(<symbol id="{0}" viewBox="0 0 {2} {2}"><rect width="{2}" height="{2}" fill="{1}"/></symbol>)",
                     key, fill, side);
}

using BakeTest = BakedTest;

/// Twelve wedges from the centre to the edge, turned so that no mirror maps them onto themselves, and a square with a
/// clear border.
std::string StarAndFrame() {
  std::string wedges;
  for (int ray = 0; ray < 12; ++ray) {
    const auto rim = [&](float turn) {
      // The wedges stand 30 degrees apart and each is 0.04 of a turn wide, 14.4 degrees, so clear
      // gaps remain between them. The 0.013 breaks the symmetry: mirrored, the wedge centred at
      // 0.013 of a turn lands at -0.013, where no wedge has its centre.
      const float angle = (ray / 12.0f + 0.013f + turn) * 2 * std::numbers::pi_v<float>;
      return fmt::format("{:.2f} {:.2f}", 256 + 256 * std::cos(angle), 256 + 256 * std::sin(angle));
    };
    wedges += fmt::format("M256 256L{}L{}Z", rim(-0.02f), rim(0.02f));
  }
  return fmt::format(R"(<symbol id="star" viewBox="0 0 512 512"><path d="{}" fill="#f00"/></symbol>
                        <symbol id="frame" viewBox="0 0 512 512"><rect x="16" y="16" width="480" height="480"
                         fill="#00f8"/></symbol>)",
                     wedges);
}

/// As the renderer fills a quad: its first corner with the second and third, and with the third and fourth.
bool FanHolds(std::span<const std::array<Vec2, 4>> fan, Vec2 at) {
  const auto inTriangle = [&](Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [&](Vec2 from, Vec2 to) {
      return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    // The point is inside when all three cross products agree in sign. Either sign will do, since
    // the corners may run either way round, and the tolerance keeps a point on a shared edge from
    // falling between two pieces.
    const float one = side(a, b), two = side(b, c), three = side(c, a);
    return (one >= -1e-6f && two >= -1e-6f && three >= -1e-6f) || (one <= 1e-6f && two <= 1e-6f && three <= 1e-6f);
  };
  return std::ranges::any_of(fan, [&](const std::array<Vec2, 4>& piece) {
    return inTriangle(piece[0], piece[1], piece[2]) || inTriangle(piece[0], piece[2], piece[3]);
  });
}

TEST_F(BakeTest, SpritesArePremultipliedAndRepeatTheirEdges) {
  Draw("Set.sheet.svg", Square("red", "#f00") + Square("blue", "#00f") + Square("glass", "#ff000080"));
  BakeAndOpen();
  // Premultiplied, a red of 0xFF at alpha 0x80 is stored as 0x80.
  EXPECT_EQ(PixelOf("Set[glass]", 8, 8), 0x80000080);
  // The squares are 16 texels wide, so 0 and 15 are their own corners, while -4 and 19 lie four
  // texels outside. Those repeat the edge, or filtering there would blend in something else from
  // the page.
  for (const int at : {-4, 0, 15, 19}) {
    EXPECT_EQ(PixelOf("Set[red]", at, at), kRed);
    EXPECT_EQ(PixelOf("Set[blue]", at, at), kBlue);
  }
}

TEST_F(BakeTest, SpritesKnowWhereTheyHoldColourAndWhetherTheyAreOpaque) {
  Draw("Set.sheet.svg", R"(<symbol id="corners" viewBox="0 0 256 256"><rect width="16" height="16" fill="#f00"/>
                           <rect x="240" y="240" width="16" height="16" fill="#00f8"/></symbol>
                           <symbol id="clear" viewBox="0 0 64 64"><rect width="64" height="64" fill="none"/></symbol>)" +
                            Square("red", "#f00", 64));
  BakeAndOpen();
  const Sprite corners = Assets::LoadSprite("Set[corners]");
  ASSERT_EQ(corners->drawn.size(), 2u);
  // Here y runs upwards: the square drawn at y = 240 is the lower one, from 0 to 16/256, and the
  // one drawn at y = 0 reaches up to 1.
  const Rect bottomRight{{240 / 256.0f, 0}, {1, 16 / 256.0f}}, topLeft{{0, 240 / 256.0f}, {16 / 256.0f, 1}};
  for (const Rect& square : {bottomRight, topLeft}) {
    // Exactly one rectangle holds each square. The square is 1/256 of the picture, about 0.004, so
    // the limit of 0.02 leaves room for a margin but not for one rectangle around both.
    EXPECT_EQ(std::ranges::count_if(corners->drawn,
                                    [&](const Rect& part) {
                                      return part.Intersect(square) == square && part.Size().x * part.Size().y < 0.02f;
                                    }),
              1);
  }
  EXPECT_FALSE(corners->opaque);
  EXPECT_TRUE(Assets::LoadSprite("Set[clear]")->drawn.empty());
  const Sprite red = Assets::LoadSprite("Set[red]");
  EXPECT_TRUE(red->opaque);
  EXPECT_THAT(red->drawn, ElementsAre(Rect{{0, 0}, {1, 1}}));
}

TEST_F(BakeTest, ASlicedPictureKnowsWhetherNothingShowsThroughItsMiddle) {
  // A see-through rim round an opaque body: the body less the reach of filtering must hold the middle of the slices.
  const auto panel = [](std::string_view key, int slice, std::string_view hole = "", int side = 128) {
    // The body runs from 8 to side - 8, which is 112 wide at a side of 128. By the even-odd rule,
    // a second outline within the first cuts a hole instead of painting over it.
    return fmt::format(R"(<symbol id="{0}" viewBox="0 0 {2} {2}" data-slice="{1} {1} {1} {1}">
                          <rect width="{2}" height="{2}" fill="#00f8"/>
                          <path fill-rule="evenodd" d="M8 8h{3}v{3}H8z{4}" fill="#f00"/></symbol>)",
                       key, slice, side, side - 16, hole);
  };
  // One that is not sliced tells its solid part only where that is large.
  Draw("Set.sheet.svg", panel("solid", 24) + panel("holed", 24, "M60 60h8v8h-8z") + panel("thin", 12) +
                            panel("plain", 0, "", 512) + panel("small", 0));
  BakeAndOpen();
  // The solid part starts 16 texels in, 8 for the rim and 8 for filtering, as the rectangle of
  // "plain" below shows. A slice of 24 puts the middle inside it, while a slice of 12 lets the
  // middle stick out. "holed" fails by its hole, and "plain" has no slices.
  for (const auto& [key, solid] : {std::pair{"solid", true}, {"holed", false}, {"thin", false}, {"plain", false}}) {
    const Sprite sprite = Assets::LoadSprite(fmt::format("Set[{}]", key));
    EXPECT_EQ(sprite->opaqueCentre, solid) << key;
    EXPECT_FALSE(sprite->opaque) << key;
  }
  // Drawn, its middle hides what lies wholly behind it, unless the picture is see-through or the middle see-through;
  // and so does the solid part of one that is not sliced.
  EXPECT_EQ(Assets::LoadSprite("Set[plain]")->solid, (Rect{{16 / 512.0f, 16 / 512.0f}, {496 / 512.0f, 496 / 512.0f}}));
  // The same shape at 128 texels instead of 512 is too small to be given a solid part.
  EXPECT_TRUE(Assets::LoadSprite("Set[small]")->solid.Empty());
  EXPECT_TRUE(Assets::LoadSprite("Set[solid]")->solid.Empty());
  auto* picture = Node::Root()->CreateChild("Panel")->AddComponent<Picture>();
  for (const auto& [key, alpha, hides] :
       {std::tuple{"solid", 1.0f, true}, {"solid", 0.9f, false}, {"holed", 1.0f, false}, {"plain", 1.0f, true}}) {
    picture->sprite = Assets::LoadSprite(fmt::format("Set[{}]", key));
    picture->color = WithAlpha(kWhite, alpha);
    DrawList list;
    list.Begin({{0, 0}, {400, 400}});
    list.Add(nullptr, std::array<Quad, 1>{MakeQuad({{150, 150}, {250, 250}}, {{0, 0}, {1, 1}})}, {}, Rgb(0x00ff00));
    picture->Draw(list, {{}, {{20, 20}, {380, 380}}});
    list.End();
    // A hidden quad stays in the list, but its four corners fall on one point, so it fills no
    // pixel. The green square was added first, so it owns the first four vertices.
    const auto behind = list.Vertices().first(4);
    const bool folded =
        std::ranges::all_of(behind, [&](const auto& corner) { return corner.position == behind[0].position; });
    EXPECT_EQ(folded, hides) << key << " at " << alpha;
  }
}

TEST_F(BakeTest, ARoundPictureHidesWhatLiesBehindItsSidesBeyondItsSolidSquare) {
  Draw("Set.sheet.svg",
       R"(<symbol id="disc" viewBox="0 0 512 512"><circle cx="256" cy="256" r="240" fill="#f00"/></symbol>
                           <symbol id="plain" viewBox="0 0 512 512"><rect width="512" height="512" fill="#00f8"/>
                           <rect x="8" y="8" width="496" height="496" fill="#f00"/></symbol>)");
  BakeAndOpen();
  EXPECT_TRUE(Assets::LoadSprite("Set[plain]")->solidArms[0].Empty()) << "a square has nothing beyond its solid part";
  const Sprite disc = Assets::LoadSprite("Set[disc]");
  ASSERT_FALSE(disc->solid.Empty());
  // One reaches out left and right, the other up and down, and both lie in the disc less the reach of filtering.
  for (size_t axis : {0u, 1u}) {
    const Rect& arm = disc->solidArms[axis];
    ASSERT_FALSE(arm.Empty()) << axis;
    EXPECT_GT(arm.Size()[axis], disc->solid.Size()[axis] * 1.1f) << axis;
    // The radius is 240, less 8 for filtering 232, and the limit leaves one texel to spare. A
    // circle is convex, so an arm whose four corners lie inside it lies inside it whole.
    for (const Vec2 corner : {arm.min, arm.max, Vec2(arm.min.x, arm.max.y), Vec2(arm.max.x, arm.min.y)}) {
      EXPECT_LE(glm::length((corner - 0.5f) * 512.0f), 233) << axis;
    }
  }
  // Drawn, it hides what lies behind an arm but beyond the square.
  auto* picture = Node::Root()->CreateChild("Disc")->AddComponent<Picture>();
  picture->sprite = disc;
  const Rect area{{20, 20}, {380, 380}};
  const Rect& arm = disc->solidArms[0];
  // A thin strip from just right of the solid square to just short of the arm's end, so only the
  // arm can hide it.
  const Rect behind{area.At({disc->solid.max.x + 0.01f, arm.Center().y - 0.02f}),
                    area.At({arm.max.x - 0.01f, arm.Center().y + 0.02f})};
  DrawList list;
  list.Begin({{0, 0}, {400, 400}});
  list.Add(nullptr, std::array<Quad, 1>{MakeQuad(behind, {{0, 0}, {1, 1}})}, {}, Rgb(0x00ff00));
  picture->Draw(list, {{}, area});
  list.End();
  const auto corners = list.Vertices().first(4);
  EXPECT_TRUE(std::ranges::all_of(corners, [&](const auto& corner) { return corner.position == corners[0].position; }));
}

TEST_F(BakeTest, ARoundPictureIsShadedOverAFanThatHoldsAllItsColour) {
  Draw("Set.sheet.svg", StarAndFrame());
  BakeAndOpen();
  const Sprite star = Assets::LoadSprite("Set[star]");
  ASSERT_FALSE(star->fan.empty());
  ASSERT_GE(star->closeFans.size(), 2u);
  // Savings are shares of the whole picture's area, as this sum is. The fan therefore shades the
  // sum less its saving, which has to be more than nothing and less than four fifths of the sum.
  float inRectangles = 0;
  for (const Rect& part : star->drawn) inRectangles += part.Size().x * part.Size().y;
  EXPECT_LT(star->fanSaving, inRectangles);
  EXPECT_GT(star->fanSaving, inRectangles / 5) << "the fan shades far fewer pixels than the rectangles";
  EXPECT_GT(star->closeFans.back().saving, star->fanSaving) << "with a narrower margin, the close fan is tighter";
  // The close fans run from coarse to fine. Pieces and savings must grow together, since a finer
  // fan that saved no more would cost vertices for nothing.
  for (size_t index = 1; index < star->closeFans.size(); ++index) {
    const SpriteData::Fan &coarser = star->closeFans[index - 1], &finer = star->closeFans[index];
    EXPECT_LT(coarser.pieces.size(), finer.pieces.size());
    EXPECT_LT(coarser.saving, finer.saving) << "a finer fan hugs the colour more closely";
  }
  const Bitmap page = star->texture->TakeBitmap();
  const glm::ivec2 origin = glm::round(star->uv.min * Vec2(page.size));
  // Pointers let the wide fan and the close ones share one loop without copies; they hold as long
  // as the star does.
  std::vector<const std::vector<std::array<Vec2, 4>>*> fans{&star->fan};
  for (const SpriteData::Fan& close : star->closeFans) fans.push_back(&close.pieces);
  for (const auto* fan : fans) {
    for (const auto& piece : *fan) {
      for (const Vec2 corner : piece) {
        EXPECT_TRUE(corner.x >= 0 && corner.x <= 1 && corner.y >= 0 && corner.y <= 1)
            << "no piece reaches out of the picture, into a neighbour in the atlas";
      }
    }
    int coloured = 0;
    for (int y = 0; y < 512; ++y) {
      for (int x = 0; x < 512; ++x) {
        // The fourth byte is alpha. Even the faintest texel needs cover, or the soft edge of the
        // drawing would be cut away.
        if (page.bytes.at(((origin.y + y) * page.size.x + origin.x + x) * 4 + 3) == 0) continue;
        ++coloured;
        // The texel's centre is tested with y turned over: texel (0, 0), at the top left, becomes
        // about (0.001, 0.999).
        ASSERT_TRUE(FanHolds(*fan, {(x + 0.5f) / 512, 1 - (y + 0.5f) / 512})) << x << ", " << y;
      }
    }
    // Without this, an empty page would pass with nothing checked. The star colours about 97,800
    // texels: twelve triangles of 256 * 256 * sin(14.4 degrees) / 2, or 8,150 each.
    EXPECT_GT(coloured, 50000);
  }

  const Sprite frame = Assets::LoadSprite("Set[frame]");
  EXPECT_TRUE(frame->fan.empty());
  EXPECT_EQ(frame->drawn.size(), 1u);
}

TEST_F(BakeTest, APictureDrawnByItsFanLooksAsDrawnWhole) {
  Draw("Set.sheet.svg", StarAndFrame());
  BakeAndOpen();
  const Sprite byFan = Assets::LoadSprite("Set[star]");
  // A copy without fans falls back to the rectangles and samples the same texture, while the
  // loaded sprite keeps its fans for the comparison.
  auto whole = std::make_shared<SpriteData>(*byFan);
  whole->fan.clear();
  whole->closeFans.clear();
  constexpr Rect kCanvas{{0, 0}, {1000, 1000}};
  struct Case {
    const char* name;
    /// The window, which shows the canvas whole; and the screen, which tells the game how many pixels a unit is.
    int window;
    glm::ivec2 screen;
    bool close;
  };
  // Turned, so that its pieces cross pixels at a slant; shrunk, its coarser mipmaps are sampled and the fan with the
  // wide margin is drawn, and drawn large, the tight one.
  for (const Case& test : {Case{"shrunk", 250, {270, 480}, false}, Case{"large", 1000, {1080, 1920}, true}}) {
    SCOPED_TRACE(test.name);
    // The screen shrinks along with the window: 1000 units on 250 pixels is a quarter, and so is
    // 270 of 1080. Otherwise the fan would be chosen for another size than the one rendered.
    Screen::SetPixelSize(test.screen);
    const std::unique_ptr<Window> window = Window::Offscreen({test.window, test.window});
    auto* picture = Node::Root()->CreateChild("Star")->AddComponent<Picture>();
    picture->color = Rgb(0xffe080);
    // Turned by 17 degrees, the square reaches 360 * (cos 17 + sin 17), about 450 units, from its
    // centre at 500. The canvas cuts nothing off, so the overdraw counts all of it.
    const Placement placement{{Direction(17), Direction(107), {500, 500}}, {{-360, -360}, {360, 360}}};
    size_t pieces = 0;
    const auto draw = [&](const Sprite& sprite, double& overdraw) {
      DrawList list;
      list.Begin(kCanvas);
      list.Add(nullptr, std::array<Quad, 1>{MakeQuad(kCanvas, {{0, 0}, {1, 1}})}, {}, Rgb(0x204060));
      picture->sprite = sprite;
      picture->Draw(list, placement);
      list.End();
      overdraw = list.Overdraw();
      // Four vertices make a piece, and the background's one quad is taken off. Each call
      // overwrites the count, so it must be used for the fanned picture before the whole one is
      // drawn.
      pieces = list.Vertices().size() / 4 - 1;
      window->Render(list);
      return window->ReadPixels();
    };
    double fanOverdraw = 0, wholeOverdraw = 0;
    const Bitmap fanned = draw(byFan, fanOverdraw);
    // Of the close fans, the one that pays best at this size; whichever it is, it saves what it claims.
    const auto drawnBy = std::ranges::find(byFan->closeFans, pieces, [](const auto& fan) { return fan.pieces.size(); });
    ASSERT_EQ(test.close, drawnBy != byFan->closeFans.end()) << pieces << " pieces";
    const float saving = test.close ? drawnBy->saving : byFan->fanSaving;
    const Bitmap expected = draw(whole, wholeOverdraw);
    float inRectangles = 0;
    for (const Rect& part : byFan->drawn) inRectangles += part.Size().x * part.Size().y;
    // The background counts as 1, so the rest of the overdraw is the picture's. The picture takes
    // 720 * 720 of 1000 * 1000 units, 0.5184 of the canvas, so a saving of 0.2 of the picture
    // should lower the overdraw by about 0.1.
    EXPECT_NEAR(wholeOverdraw - fanOverdraw, (wholeOverdraw - 1) * saving / inRectangles, 0.02)
        << "drawn by the fan that it should be drawn by";
    ASSERT_EQ(fanned.bytes.size(), expected.bytes.size());
    int differing = 0;
    for (size_t index = 0; index < expected.bytes.size(); ++index) {
      ASSERT_LE(std::abs(fanned.bytes[index] - expected.bytes[index]), 1) << "at byte " << index;
      differing += fanned.bytes[index] != expected.bytes[index];
    }
    // At four bytes a pixel the small window has 250,000 bytes, so fewer than one in a thousand
    // may differ even by a single step; in the large window it is one in 4,000.
    EXPECT_LT(differing, test.window);
  }
  Screen::SetPixelSize({1080, 1920});
}

TEST_F(BakeTest, APictureDrawnSmallerIsDrawnByACoarserFan) {
  Draw("Set.sheet.svg", StarAndFrame());
  BakeAndOpen();
  const Sprite star = Assets::LoadSprite("Set[star]");
  ASSERT_GE(star->closeFans.size(), 2u);
  Screen::SetPixelSize({1080, 1920});
  auto* picture = Node::Root()->CreateChild("Star")->AddComponent<Picture>();
  picture->sprite = star;
  // Each size is drawn close, with fewer texels than pixels of the screen.
  std::vector<std::pair<float, size_t>> drawnBy;
  for (const float size : {260.0f, 400.0f, 600.0f, 900.0f, 1400.0f, 2000.0f, 3000.0f}) {
    DrawList list;
    list.Begin({{-2000, -2000}, {2000, 2000}});
    // The picture is alone in the list, so a quarter of the vertices is its count of pieces. At
    // 3000 units the turned square reaches about 1,870 from the centre, still within the canvas.
    picture->Draw(list, {{Direction(17), Direction(107), {0, 0}}, {{-size / 2, -size / 2}, {size / 2, size / 2}}});
    list.End();
    drawnBy.emplace_back(size, list.Vertices().size() / 4);
  }
  const size_t finest = star->closeFans.back().pieces.size();
  EXPECT_EQ(drawnBy.back().second, finest) << "drawn large, by the finest fan";
  EXPECT_TRUE(std::ranges::is_sorted(drawnBy, {}, &std::pair<float, size_t>::second))
      << testing::PrintToString(drawnBy);
  // A single piece would be the picture drawn as one rectangle, which is no fan, so it does not
  // count as a coarser one.
  EXPECT_TRUE(std::ranges::any_of(drawnBy, [&](const auto& by) { return by.second > 1 && by.second < finest; }))
      << "somewhere between, by a coarser one: " << testing::PrintToString(drawnBy);
}

TEST_F(BakeTest, PlacedPicturesKeepTheirOwnDefinitions) {
  Draw("Pair.svg",
       R"(<use href="noto:cherry" width="8" height="8"/><use href="noto:plum" x="8" width="8" height="8"/>)");
  Draw("Set.sheet.svg",
       R"(<symbol id="big" viewBox="0 0 32 32"><use href="art:Pair" width="32" height="32"/></symbol>)");
  // The layout asks for the plum by its address, so it is also baked as a picture of its own. The
  // cherry is used only inside a drawing and gets no address, as the last check shows.
  Write("layouts/Bowl.xml", R"(<Picture sprite="noto:plum"/>)");
  BakeAndOpen();
  // The sheet places Pair, which in turn places both fruits. Of 32 units the left half is the
  // cherry and the right half the plum, hence 8 and 24.
  EXPECT_EQ(PixelOf("Set[big]", 8, 8), kRed);
  EXPECT_EQ(PixelOf("Set[big]", 24, 8), kBlue);
  EXPECT_EQ(PixelOf("noto:plum", 128, 128), kBlue);
  EXPECT_EQ(Assets::KindOf("noto:cherry"), std::nullopt);
}

TEST_F(BakeTest, VariantsRepeatADrawing) {
  // One name begins with the other, so $inkColor has to be read whole: filling in $ink first would
  // turn the fill into "bColor".
  Draw("Set.sheet.svg", R"(
    <variants name="looks"><variant ink="a" inkColor="#f00"/><variant ink="b" inkColor="#00f"/></variants>
    <symbol data-each="looks" id="dot_$ink" viewBox="0 0 4 4"><rect width="4" height="4" fill="$inkColor"/></symbol>)");
  BakeAndOpen();
  EXPECT_THAT(Assets::SpriteKeys("Set"), ElementsAre("dot_a", "dot_b"));
  EXPECT_EQ(PixelOf("Set[dot_b]", 1, 1), kBlue);
}

TEST_F(BakeTest, AFullAtlasSpillsOntoAnotherPage) {
  Draw("Set.sheet.svg", Square("one", "#f00", 1100));
  // A sheet in another folder, with another word before its ending, still adds to Set.
  Draw("elsewhere/Set.more.sheet.svg", Square("two", "#00f", 1100));
  BakeAndOpen();
  EXPECT_NE(Assets::LoadSprite("Set[one]")->texture, Assets::LoadSprite("Set[two]")->texture);
  // The square's 1100 texels and a border of four on either side make 1108, so the page is no
  // larger than what it holds.
  EXPECT_EQ(Assets::LoadSprite("Set[two]")->texture->Size(), glm::ivec2(1108));
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgainAndWhatIsGoneIsRemoved) {
  Draw("Paint.svg", R"(<rect width="16" height="16" fill="#f00"/>)");
  // This file stays the same throughout. It has to be baked again because it draws Paint, so a
  // bake must follow what a drawing refers to.
  Draw("Copy.svg", R"(<use href="art:Paint" width="16" height="16"/>)");
  Draw("Still.svg", R"(<circle r="4"/>)");
  Write("tables/Old.json", "[]");
  BakeAndOpen();
  // Both paths are taken before the second bake, after which Old has no address left to ask for.
  const fs::path old = *Assets::FileOf("Old"), still = *Assets::FileOf("Still");
  const fs::file_time_type written = fs::last_write_time(still);

  Draw("Paint.svg", R"(<rect width="16" height="16" fill="#00f"/>)");
  fs::remove(checkout.Path() / "assets/tables/Old.json");
  BakeAndOpen();
  EXPECT_EQ(PixelOf("Copy", 8, 8), kBlue);
  EXPECT_EQ(fs::last_write_time(still), written);
  EXPECT_FALSE(fs::exists(old));
}

TEST_F(BakeTest, TheTermsOfALanguageAreMerged) {
  Write("text/English/a.json", R"({"Yes": "Yes", "OK": "OK"})");
  Write("text/English/b.json", R"({"No": "No", "OK": "OK"})");
  BakeAndOpen();
  // The terms come out sorted, with OK only once: two files may repeat a term as long as they word
  // it alike.
  EXPECT_EQ(Assets::ReadText("DefaultLanguageData/English"), R"({"No":"No","OK":"OK","Yes":"Yes"})");
}

TEST_F(BakeTest, EveryFaultNamesItsFileAndSpoilsNothingElse) {
  Draw("Fine.svg", "");
  Draw("Torn.svg", "\n\n<g>");
  Draw("Fruit.svg", R"(<use href="noto:durian"/>)");
  Draw("Loop.svg", R"(<use href="art:Loop"/>)");
  Draw("Twice.sheet.svg", Square("key", "red") + Square("key", "blue"));
  Draw("Bare.sheet.svg", Square("key", "url(#lost)"));
  Write("layouts/Name.xml", "<Node/>");
  Write("tables/Name.json", "[]");
  Write("text/English/a.json", R"({"OK": "OK"})");
  Write("text/English/b.json", R"({"OK": "Okay"})");
  Compose("Mute", 1);
  Write("sounds/Mute.sfx", "nonsense");
  Write("fonts.json", R"({"fonts": {}, "lenders": {"Plain": {"Latin": "Round"}}, "labels": []})");

  // All the faults are there in one bake, so none may stop the others from being reported.
  const std::string complaints = Bake();
  for (const char* expected : {
           "assets/art/Torn.svg: line 3",
           "assets/art/Fruit.svg: the picture pack has no durian",
           "assets/art/Loop.svg: Loop contains itself",
           "assets/art/Twice.sheet.svg: Twice[key] is already drawn",
           "assets/art/Bare.sheet.svg: Bare[key] refers to #lost",
           "assets/tables/Name.json: Name is already the address of assets/layouts/Name.xml",
           "assets/text/English/b.json: another file words 'OK' differently",
           "assets/sounds/Mute.sfx: could not be rendered",
           "assets/fonts.json: \"Round\" lends Latin to Plain, but both must be fonts",
       }) {
    EXPECT_THAT(complaints, HasSubstr(expected));
  }
  EXPECT_EQ(Bake(), complaints) << "a failure must not be cached as a result";
  for (const auto& [scales, expected] : {
           std::pair{R"({"Plain": 1.2})", "Plain is given a scale, but is not a font"},
           std::pair{R"({"Round": 7})", "The scale of Round is 7, but must be a number from 0.5 to 2"},
       }) {
    // Doubled braces print as single ones, while the scales come in as an argument and keep
    // theirs. Round is a font by now, so the scales alone are at fault.
    Write("fonts.json", fmt::format(R"({{"fonts": {{"Round": "round.ttf"}}, "scales": {}, "labels": []}})", scales));
    EXPECT_THAT(Bake(), HasSubstr(expected));
  }
  // The engine opens the output of bakes that failed, and the one sound drawing, though empty,
  // must still be in it.
  engine.emplace(EngineOptions{.assetDirectory = Output()});
  EXPECT_TRUE(Assets::LoadSprite("Fine"));
}

}  // namespace
}  // namespace pellor
