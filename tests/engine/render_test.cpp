#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/render/draw_list.h"
#include "engine/render/picture_file.h"
#include "engine/render/window.h"
#include "engine/ui/picture.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

constexpr Rect kCanvas{{0, 0}, {64, 64}};
constexpr Rect kWholePicture{{0, 0}, {1, 1}};
/// The frames that a front must stay still for before it is kept, at the 60 a second that the list takes by default.
const int kFrontFrames = static_cast<int>(std::ceil(tuning::kLeastFrontSeconds * 60));

std::shared_ptr<Texture> Swatch(uint8_t red, uint8_t green, uint8_t blue) {
  return Texture::FromBitmap({{1, 1}, {red, green, blue, 255}});
}

/// Sixteen texels of as many colours, all opaque.
std::shared_ptr<Texture> Patterned() {
  Bitmap patterned{{4, 4}, {}};
  for (int index = 0; index < 16; ++index) {
    for (const int channel : {index * 16, 255 - index * 9, (index * 53) % 256, 255}) {
      patterned.bytes.push_back(static_cast<uint8_t>(channel));
    }
  }
  return Texture::FromBitmap(patterned);
}

/// The whole picture over the area in one quad, as a picture drawn plain: opaque at full alpha, unless it only looks so
/// (`seeThrough`) and so hides nothing from the list.
void AddWhole(DrawList& list, bool seeThrough, Texture* texture, const Rect& area, const Color& tint,
              const Affine& place = {}, const Material& material = {}) {
  list.Add(texture, std::array<Quad, 1>{MakeQuad(area, kWholePicture)}, place, tint, material,
           tint.a >= 1 && !seeThrough);
}

/// What the renderer issued for the frame is what the list tells it will: the calls of a renderer that drew the frame
/// before, and the pixels that they cover, but for the rounding of scissors and copies to whole pixels.
void ExpectCountedAsTold(const DrawList& list, const Window& window, int frame) {
  const RenderCounts& counts = window.Counts();
  const Vec2 pixels(window.PixelSize());
  EXPECT_EQ(counts.drawCalls, list.DrawCalls()) << "frame " << frame;
  EXPECT_NEAR(counts.pixels / (pixels.x * pixels.y), list.Overdraw(), 0.05) << "frame " << frame;
  // What the graphics driver shades besides, as its steps count it.
  const RenderCounts planned = list.Planned().Counts(list, Counting::Blocks);
  EXPECT_EQ(counts.clearedPixels, planned.clearedPixels) << "frame " << frame;
  EXPECT_EQ(counts.blockPixels, planned.blockPixels) << "frame " << frame;
}

/// Makes the frame in the list that keeps what it can and in a new one, which keeps nothing, and draws each in its own
/// window: the pictures must be the same, byte for byte. Gives the new list's overdraw.
double ExpectKeptAsDrawn(const std::function<void(DrawList&)>& draw, DrawList& keeping, Window& kept, Window& drawn,
                         int frame) {
  draw(keeping);
  DrawList fresh;
  draw(fresh);
  EXPECT_FALSE(fresh.KeptBackdrop().still);
  kept.Render(keeping);
  drawn.Render(fresh);
  if (frame > 0) ExpectCountedAsTold(keeping, kept, frame);
  ExpectCountedAsTold(fresh, drawn, frame);
  EXPECT_EQ(kept.ReadPixels().bytes, drawn.ReadPixels().bytes)
      << "frame " << frame << ", kept " << keeping.KeptBackdrop().still << " with "
      << keeping.KeptBackdrop().changeCount << " changes";
  return fresh.Overdraw();
}

/// The same vertices, byte for byte, in the same draw calls.
void ExpectMadeAlike(const DrawList& one, const DrawList& other, int frame) {
  const std::span<const DrawList::Vertex> mine = one.Vertices(), theirs = other.Vertices();
  ASSERT_EQ(mine.size(), theirs.size()) << frame;
  EXPECT_EQ(std::memcmp(mine.data(), theirs.data(), mine.size_bytes()), 0) << frame;
  ASSERT_EQ(one.Batches().size(), other.Batches().size()) << frame;
  for (size_t index = 0; index < other.Batches().size(); ++index) {
    const DrawList::Batch &a = one.Batches()[index], &b = other.Batches()[index];
    EXPECT_EQ(std::tie(a.firstQuad, a.quadCount, a.program, a.opaque, a.textureCount),
              std::tie(b.firstQuad, b.quadCount, b.program, b.opaque, b.textureCount))
        << frame;
  }
}

class RenderTest : public testing::Test {
 protected:
  RenderTest() { list.Begin(kCanvas); }

  void Fill(Texture* texture, const Rect& area = kCanvas, const Color& tint = kWhite, const Material& material = {},
            bool opaque = false) {
    list.Add(texture, std::array<Quad, 1>{MakeQuad(area, kWholePicture)}, {}, tint, material, opaque);
  }
  void Render() {
    list.End();
    if (!window) window = Window::Offscreen(kCanvas.Size());
    window->Render(list);
    picture = window->ReadPixels();
    list.Begin(kCanvas);
  }
  /// As 0xrrggbb, with y up like the canvas.
  uint32_t At(int x, int y) const {
    const uint8_t* pixel = &picture.bytes[((picture.size.y - 1 - y) * picture.size.x + x) * 4];
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
  int Count(uint32_t color) const {
    int count = 0;
    for (int index = 0; index < 64 * 64; ++index) count += At(index % 64, index / 64) == color;
    return count;
  }

  LogCapture log;
  DrawList list;
  std::unique_ptr<Window> window;
  Bitmap picture;
};

TEST_F(RenderTest, LargePiecesTakeACheapProgramAndSmallOnesShareEightTexturesACall) {
  const auto back = Swatch(0, 0, 200);
  Fill(back.get(), kCanvas);
  std::vector<std::shared_ptr<Texture>> textures;
  for (int index = 0; index < 9; ++index) {
    textures.push_back(Swatch(index * 20, 0, 0));
    Fill(textures[0].get(), {{0, 8}, {8, 16}}, kWhite, {.shading = Shading::Additive});
    Fill(nullptr, {{0, 16}, {8, 24}}, kWhite, {.shading = Shading::Grey});
    Fill(textures.back().get(), {{index * 4, 0}, {index * 4 + 4, 4}});
  }
  Fill(nullptr, {{0, 40}, {64, 64}}, Rgb(0x00ff00));
  list.End();
  const auto batches = list.Batches();
  ASSERT_GE(batches.size(), 3u);
  EXPECT_LE(list.DrawCalls(), tuning::kMostDrawCalls);
  EXPECT_EQ(batches.front().program, Program::Picture);
  EXPECT_EQ(batches.back().program, Program::Solid);
  for (const DrawList::Batch& batch : batches) {
    EXPECT_LE(batch.textureCount, batch.program == Program::Mixed ? DrawList::kTextureSlots : 1);
  }
  Render();
  for (uint32_t index = 0; index < 9; ++index) EXPECT_EQ(At(index * 4 + 2, 2), index * 20 << 16);
  EXPECT_EQ(At(40, 30), 0x0000c8u);
  EXPECT_EQ(At(40, 50), 0x00ff00u);
}

TEST_F(RenderTest, WhatOpaqueQuadsHideIsNotDrawn) {
  const auto red = Swatch(255, 0, 0), blue = Swatch(0, 0, 255);
  Fill(red.get());
  Fill(nullptr, kCanvas, Rgb(0x00ff00), {}, true);
  Fill(red.get(), {{0, 0}, {64, 40}});
  Fill(nullptr, {{0, 0}, {64, 20}}, WithAlpha(kWhite, 0.5f));
  Fill(blue.get(), {{0, 30}, {64, 64}}, kWhite, {}, true);
  list.End();
  // The first red is gone behind the green, and the second is cut off where the blue hides it.
  EXPECT_NEAR(list.Overdraw(), (30 + 30 + 20 + 34) / 64.0, 1e-6);
  ASSERT_EQ(list.DrawCalls(), 4);
  EXPECT_TRUE(list.Batches()[3].opaque);
  EXPECT_FALSE(list.Batches()[2].opaque);
  Render();
  EXPECT_EQ(Count(0x0000ff), 64 * 34);
  EXPECT_EQ(Count(0xff0000), 64 * 10);
  EXPECT_EQ(At(10, 10), 0xff8080u);
}

TEST_F(RenderTest, APartThatHidesWhatIsBehindItIsThatOfWhatWasJustDrawn) {
  // A spot, a square over it, and then a picture that tells what it hides, which hides nothing when drawn at no alpha
  // or see-through, even as drawn from a memo as in the frame before.
  DrawList::Memo memo;
  const auto draw = [&](float alpha) {
    Fill(nullptr, {{20, 20}, {30, 30}}, Rgb(0xffff00));
    Fill(nullptr, {{10, 10}, {50, 50}}, Rgb(0x2040a0));
    list.Add(nullptr, std::array<Quad, 1>{MakeQuad({{10, 10}, {50, 50}}, kWholePicture)}, {}, WithAlpha(kWhite, alpha),
             {}, false, &memo);
    list.Hide({{12, 12}, {48, 48}});
    list.End();
    const auto spot = list.Vertices().first(4);
    const bool folded =
        std::ranges::all_of(spot, [&](const auto& corner) { return corner.position == spot[0].position; });
    list.Begin(kCanvas);
    return folded;
  };
  EXPECT_FALSE(draw(0));
  EXPECT_FALSE(draw(0));
  EXPECT_FALSE(draw(0.5f));
  EXPECT_TRUE(draw(1));
  EXPECT_TRUE(draw(1));
}

TEST_F(RenderTest, OpaqueTilesSideBySideHideWhatNoneHidesAlone) {
  // A picture behind four opaque tiles in two rows of two, and a spot showing in the gap of a third row.
  Fill(nullptr, kCanvas, Rgb(0xff0000));
  Fill(nullptr, {{20, 50}, {24, 54}}, Rgb(0xffff00));
  std::vector<Quad> tiles;
  for (const float y : {0.0f, 24.0f}) {
    for (const float x : {0.0f, 32.0f}) tiles.push_back(MakeQuad({{x, y}, {x + 32, y + 24}}, kWholePicture));
  }
  tiles.push_back(MakeQuad({{0, 48}, {16, 64}}, kWholePicture));
  list.Add(nullptr, tiles, {}, Rgb(0x0000ff), {}, true);
  list.End();
  // The tiles, the spot, and at most the part of the picture below the rows.
  EXPECT_LE(list.Overdraw(), (64 * 48 + 16 * 16 + 16 + 64 * 16) / 4096.0 + 1e-6);
  Render();
  EXPECT_EQ(Count(0x0000ff), 64 * 48 + 16 * 16);
  EXPECT_EQ(At(22, 52), 0xffff00u);
  EXPECT_EQ(At(40, 60), 0xff0000u);
}

TEST_F(RenderTest, AShadedQuadPartlyHiddenKeepsItsShades) {
  // Its colours change along the side that the cover would cut off, by steps that fall between bytes.
  Quad shaded = MakeQuad({{0, 0}, {64, 64}}, kWholePicture);
  for (MeshVertex& corner : shaded) corner.color = Color{0.1f, 0.5f, 0.9f, 1} * (corner.position.y > 0 ? 0.3f : 1.0f);
  std::vector<Bitmap> pictures;
  // The first frame of a new window can come out a shade apart on the software driver, so that one is not compared.
  for (const bool coverIsOpaque : {false, false, true}) {
    list.Add(nullptr, std::array<Quad, 1>{shaded}, {}, kWhite);
    Fill(nullptr, {{0, 37}, {64, 64}}, Rgb(0x00ff00), {}, coverIsOpaque);
    Render();
    pictures.push_back(picture);
  }
  EXPECT_EQ(std::ranges::mismatch(pictures[1].bytes, pictures[2].bytes).in1, pictures[1].bytes.end());
}

TEST_F(RenderTest, WhatStaysStillAtTheBackIsKeptAndDrawnAgainOnlyWhereItChanges) {
  const auto red = Swatch(255, 0, 0), green = Swatch(0, 255, 0);
  if (!window) window = Window::Offscreen(kCanvas.Size());
  struct Seen {
    DrawList::Backdrop backdrop;
    double overdraw;
    int calls;
    uint32_t back, spot, oldSpot, blue;
  };
  // A picture and a yellow spot under a veil make the backdrop; a blue square moves over it every frame.
  int frameIndex = 0;
  const auto frame = [&](Texture* back, int spotAt, bool render = true) {
    const int blueAt = 8 * frameIndex++;
    Fill(back);
    Fill(nullptr, {{spotAt, 40}, {spotAt + 4, 44}}, Rgb(0xffff00));
    Fill(nullptr, kCanvas, WithAlpha(kWhite, 0.5f));
    Fill(nullptr, {{blueAt, 0}, {blueAt + 8, 8}}, Rgb(0x0000ff), {}, true);
    list.End();
    Seen seen{list.KeptBackdrop(), list.Overdraw(), list.DrawCalls()};
    if (render) {
      window->Render(list);
      picture = window->ReadPixels();
      seen.back = At(32, 32), seen.spot = At(spotAt + 2, 42), seen.oldSpot = At(spotAt - 6, 42);
      seen.blue = At(blueAt + 4, 4);
    }
    list.Begin(kCanvas);
    return seen;
  };
  // The kept picture is not copied where the square hides it, less a unit round it.
  constexpr double kPixel = 1 / 4096.0, kSpot = 16 * kPixel, kBlue = 64 * kPixel, kCopied = 1 - 36 * kPixel;

  const Seen first = frame(red.get(), 8);
  EXPECT_FALSE(first.backdrop.still);
  EXPECT_NEAR(first.overdraw, 2 + kSpot + kBlue, 1e-6);
  EXPECT_EQ(first.back, 0xff8080u);
  EXPECT_EQ(first.spot, 0xffff80u);

  // Kept from the second frame: drawn whole once, and copied but under the moving square.
  const Seen kept = frame(red.get(), 8);
  ASSERT_TRUE(kept.backdrop.still);
  EXPECT_EQ(kept.backdrop.quads, 3);
  EXPECT_EQ(kept.backdrop.previous, 0u);
  EXPECT_NEAR(kept.overdraw, 2 + kSpot + kCopied + kBlue, 1e-6);
  const Seen copied = frame(red.get(), 8);
  EXPECT_EQ(copied.backdrop.generation, kept.backdrop.generation);
  EXPECT_NEAR(copied.overdraw, kCopied + kBlue, 1e-6);
  EXPECT_EQ(copied.back, 0xff8080u);
  EXPECT_EQ(copied.spot, 0xffff80u);
  EXPECT_EQ(copied.blue, 0x0000ffu);

  // The spot moves: only where it was and where it is are drawn again, with a unit around each, through all three
  // layers.
  const Seen moved = frame(red.get(), 16);
  ASSERT_TRUE(moved.backdrop.still);
  EXPECT_EQ(moved.backdrop.previous, copied.backdrop.generation);
  EXPECT_EQ(moved.backdrop.Changes().size(), 2u);
  constexpr double kAroundSpot = 36 * kPixel;
  EXPECT_NEAR(moved.overdraw, kCopied + (2 * kAroundSpot + kSpot + 2 * kAroundSpot) + kBlue, 1e-6);
  // The copy, the picture and the veil again in each change, and the square.
  EXPECT_EQ(moved.calls, 1 + 2 * 2 + 1);
  EXPECT_EQ(moved.spot, 0xffff80u);
  EXPECT_EQ(moved.oldSpot, 0xff8080u);
  EXPECT_EQ(moved.back, 0xff8080u);

  // A renderer that missed a frame draws the backdrop whole again rather than only the last change.
  frame(red.get(), 24, false);
  const Seen missed = frame(red.get(), 32);
  EXPECT_EQ(At(26, 42), 0xff8080u);
  EXPECT_EQ(missed.spot, 0xffff80u);

  // Where the whole backdrop changes, keeping it would cost more than drawing it.
  const Seen changed = frame(green.get(), 32);
  EXPECT_FALSE(changed.backdrop.still);
  EXPECT_EQ(changed.back, 0x80ff80u);
  const Seen again = frame(green.get(), 32);
  EXPECT_TRUE(again.backdrop.still);
  EXPECT_NE(again.backdrop.generation, kept.backdrop.generation);
  EXPECT_EQ(again.back, 0x80ff80u);
  EXPECT_EQ(again.blue, 0x0000ffu);
}

TEST(KeptBackdrop, DrawingOnlyWhatChangedGivesThePicturesOfDrawingEverything) {
  // A screen of fewer pixels than canvas units, so that changes fall between pixels.
  constexpr glm::ivec2 kPixels{45, 52};
  const std::unique_ptr<Window> kept = Window::Offscreen(kPixels), drawn = Window::Offscreen(kPixels);
  const auto picture = Patterned(), other = Swatch(30, 200, 90);
  DrawList keeping;
  bool grew = false, split = false;
  for (int frame = 0; frame < 24; ++frame) {
    const float moved = static_cast<float>(frame % 7);
    const auto draw = [&](DrawList& list) {
      list.Begin(kCanvas);
      const auto add = [&](Texture* texture, const Rect& area, const Color& tint, const Affine& place = {}) {
        AddWhole(list, false, texture, area, tint, place);
      };
      add(picture.get(), kCanvas, kWhite);
      // A spot that comes and goes, and one that shows while the other is gone.
      if (frame % 5 < 2) add(nullptr, {{50.2f, 5}, {55, 9.6f}}, Rgb(0xff8000));
      if (frame % 5 >= 2) add(other.get(), {{14, 50.5f}, {19.5f, 55}}, kWhite);
      add(other.get(), {{3.3f, 40}, {61.7f, 63}}, WithAlpha(kWhite, 0.6f));
      // Two spots that move apart, one every frame and one every third, and a turning bar.
      add(nullptr, {{5 + moved * 1.3f, 10.2f}, {11.5f + moved * 1.3f, 17}}, Rgb(0xffff00));
      add(nullptr, {{40.4f, 30 + (frame / 3) * 0.7f}, {47, 36 + (frame / 3) * 0.7f}}, WithAlpha(Rgb(0x00ffff), 0.7f));
      add(picture.get(), {{-10, -2}, {10, 2}}, kWhite,
          {Direction(frame * 7.0f), Direction(90 + frame * 7.0f), {32, 50}});
      // More small pieces than calls, so that they share calls of the full shader, each redrawn by its own program;
      // one of them moves.
      for (int spot = 0; spot < 20; ++spot) {
        const Vec2 corner(3 * spot + (spot == 7 ? moved * 0.4f : 0), 20.5f + (spot % 3));
        add(spot % 3 == 0   ? nullptr
            : spot % 3 == 1 ? picture.get()
                            : other.get(),
            {corner, corner + 2.5f}, WithAlpha(Rgb(0x40c0ff), 0.8f));
      }
      add(nullptr, kCanvas, WithAlpha(Rgb(0x000000), 0.4f));
      add(picture.get(), {{20, 20}, {36, 36}}, WithAlpha(kWhite, 0.9f));
      // In front, moving for a while, and then still: the backdrop takes it in.
      const float at = std::min(frame, 12) * 2.0f;
      add(nullptr, {{at, 0}, {at + 6, 6}}, Rgb(0xff00ff));
      list.End();
    };
    ExpectKeptAsDrawn(draw, keeping, *kept, *drawn, frame);
    const DrawList::Backdrop& backdrop = keeping.KeptBackdrop();
    grew = grew || (backdrop.previous != 0 && backdrop.grownBatch < backdrop.batches);
    for (const DrawList::Backdrop::Redraw& redraw : backdrop.redraws) {
      split = split || redraw.program != keeping.Batches()[redraw.batch].program;
    }
  }
  EXPECT_TRUE(grew);
  EXPECT_TRUE(split);
  EXPECT_TRUE(keeping.KeptBackdrop().still);
  EXPECT_GT(keeping.KeptBackdrop().changeCount, 0);
}

TEST(KeptBackdrop, AnOpaqueCoverHidesWhatChangesBehindItAndIsWhereWhatChangesInFrontIsDrawnAgainFrom) {
  constexpr glm::ivec2 kPixels{45, 52};
  const std::unique_ptr<Window> kept = Window::Offscreen(kPixels), drawn = Window::Offscreen(kPixels);
  const auto picture = Patterned();
  constexpr Rect kCover{{20.4f, 16}, {56, 47.6f}};
  constexpr int kCoverQuad = 3;
  // The cover is an opaque quad, or a see-through one that tells that it hides what is behind it.
  for (const bool told : {false, true}) {
    SCOPED_TRACE(told ? "told" : "opaque");
    DrawList keeping;
    int behind = 0, inFront = 0;
    for (int frame = 0; frame < 24; ++frame) {
      const auto draw = [&](DrawList& list) {
        list.Begin(kCanvas);
        AddWhole(list, told, picture.get(), kCanvas, kWhite);
        // Moving in under the cover's side, and then about behind it.
        const float at = frame < 12 ? 8.0f + frame * 1.5f : 30.0f + (frame % 3);
        AddWhole(list, told, nullptr, {{at, 25.3f}, {at + 7, 31}}, Rgb(0xffff00));
        AddWhole(list, told, nullptr, kCanvas, WithAlpha(Rgb(0x000000), 0.4f));
        AddWhole(list, told, nullptr, kCover, Rgb(0x2040a0));
        if (told) list.Hide(kCover);
        // Turning within the cover, in front of it.
        AddWhole(list, told, picture.get(), {{-7, -1.5f}, {7, 1.5f}}, WithAlpha(kWhite, 0.8f),
                 {Direction(frame * 11.0f), Direction(90 + frame * 11.0f), {38, 32}});
        // Layers over it all, which make keeping what turns pay.
        AddWhole(list, told, nullptr, {{4, 50}, {12, 58}}, WithAlpha(Rgb(0xff00ff), 0.5f));
        AddWhole(list, told, picture.get(), kCanvas, WithAlpha(kWhite, 0.2f));
        AddWhole(list, told, nullptr, {{2, 3}, {62, 60}}, WithAlpha(Rgb(0x80ff40), 0.3f));
        list.End();
      };
      ExpectKeptAsDrawn(draw, keeping, *kept, *drawn, frame);
      const DrawList::Backdrop& backdrop = keeping.KeptBackdrop();
      if (!backdrop.still || backdrop.previous == 0) continue;
      const Rect inside{kCover.min + 2.0f, kCover.max - 2.0f};
      for (int index = 0; index < backdrop.changeCount; ++index) {
        const Rect& change = backdrop.changes[index];
        const bool covered = kCover.min.x <= change.min.x && kCover.min.y <= change.min.y &&
                             kCover.max.x >= change.max.x && kCover.max.y >= change.max.y;
        if (covered) {
          // Drawn again from the cover up.
          ++inFront;
          for (const DrawList::Backdrop::Redraw& redraw : backdrop.redraws) {
            if (redraw.change == index) {
              EXPECT_GE(redraw.firstQuad, kCoverQuad) << frame;
            }
          }
        } else {
          // What the cover hides of what moves behind it is no change.
          ++behind;
          EXPECT_TRUE(change.Intersect(inside).Empty()) << frame;
        }
      }
    }
    EXPECT_GT(inFront, 10);
    EXPECT_GT(behind, 5);
  }
}

TEST(KeptBackdrop, ThePictureIsNotCopiedWhereAnOpaqueQuadDrawnAfterItHidesIt) {
  constexpr glm::ivec2 kPixels{45, 52};
  const auto back = Swatch(200, 60, 90);
  constexpr Rect kCover{{14.3f, 18}, {50, 47.5f}};
  // The cover is an opaque quad, or a see-through one that tells what part of it hides what is behind.
  for (const bool told : {false, true}) {
    SCOPED_TRACE(told ? "told" : "opaque");
    const std::unique_ptr<Window> kept = Window::Offscreen(kPixels), drawn = Window::Offscreen(kPixels);
    DrawList keeping;
    int uncopied = 0;
    for (int frame = 0; frame < 12; ++frame) {
      const auto draw = [&](DrawList& list) {
        list.Begin(kCanvas);
        AddWhole(list, told, back.get(), kCanvas, kWhite);
        for (int layer = 0; layer < 3; ++layer) {
          AddWhole(list, told, nullptr, {{2.0f + layer, 3}, {62, 60.0f - layer}}, WithAlpha(kWhite, 0.3f));
        }
        // Turning, and over it a cover and what stands on that.
        AddWhole(list, told, back.get(), {{-30, -3}, {30, 3}}, WithAlpha(Rgb(0x40ff80), 0.8f),
                 {Direction(frame * 13.0f), Direction(90 + frame * 13.0f), {32, 32}});
        AddWhole(list, told, nullptr, kCover, Rgb(0x2040a0));
        if (told) list.Hide({kCover.min + 3.0f, kCover.max - 3.0f});
        AddWhole(list, told, nullptr, {{20, 25}, {30, 35}}, WithAlpha(Rgb(0xffff00), 0.6f));
        list.End();
      };
      const double drawnOverdraw = ExpectKeptAsDrawn(draw, keeping, *kept, *drawn, frame);
      const DrawList::Backdrop& backdrop = keeping.KeptBackdrop();
      if (!backdrop.still || backdrop.Uncopied().empty()) continue;
      ++uncopied;
      for (const Rect& hole : backdrop.Uncopied()) EXPECT_TRUE(kCover.Intersect(hole) == hole) << frame;
      if (backdrop.previous != 0) {
        EXPECT_LT(keeping.Overdraw(), drawnOverdraw - 0.8) << frame;
      }
    }
    EXPECT_GT(uncopied, 8);
  }
}

/// Each saving, where it applies, takes the renderer's calls over fewer pixels than drawing every quad whole would; and
/// those pixels are what the list tells it will shade. Canvas units are pixels here.
TEST(Savings, EachLeavesOutThePixelsThatItSaves) {
  constexpr double kScreen = 64 * 64;
  const auto picture = Patterned(), other = Swatch(30, 200, 90);
  const auto add = [](DrawList& list, Texture* texture, const Rect& area, const Color& tint, const Affine& place = {}) {
    AddWhole(list, false, texture, area, tint, place);
  };
  // Four layers of the whole screen that stay as they are.
  const auto layers = [&](DrawList& list) {
    add(list, picture.get(), kCanvas, kWhite);
    for (int layer = 0; layer < 3; ++layer) add(list, nullptr, kCanvas, WithAlpha(kWhite, 0.2f));
  };
  // A picture of the whole screen that turns every frame.
  const auto turning = [&](DrawList& list, int frame) {
    add(list, picture.get(), {{-40, -40}, {40, 40}}, WithAlpha(kWhite, 0.7f),
        {Direction(frame * 9.0f), Direction(90 + frame * 9.0f), {32, 32}});
  };
  const struct {
    const char* name;
    std::function<void(DrawList&, int)> draw;
    /// The pixels of the last frame, drawing every quad whole, and at most with the saving.
    double whole, most;
  } cases[] = {
      {"kept backdrop: still layers are copied once",
       [&](DrawList& list, int frame) {
         layers(list);
         add(list, nullptr, {{frame * 2.0f, 0}, {frame * 2.0f + 8, 4}}, WithAlpha(Rgb(0xff00ff), 0.5f));
       },
       4 * kScreen + 32, kScreen + 32},
      {"uncopied holes: the copy leaves out what an opaque panel hides",
       [&](DrawList& list, int frame) {
         layers(list);
         // Too large to draw again where it moves, it ends the backdrop.
         add(list, nullptr, {{frame * 2.0f, 51}, {frame * 2.0f + 40, 63}}, WithAlpha(Rgb(0xff00ff), 0.5f));
         add(list, nullptr, {{10, 10}, {50, 50}}, Rgb(0x2040a0));
       },
       4 * kScreen + 480 + 1600, kScreen - 38 * 38 + 480 + 1600},
      {"kept front: still layers over what turns are laid once",
       [&](DrawList& list, int frame) {
         turning(list, frame);
         for (int layer = 0; layer < 4; ++layer) add(list, other.get(), kCanvas, WithAlpha(kWhite, 0.2f));
       },
       5 * kScreen, kScreen + kScreen + 1},
      {"bands: what turns is drawn around the opaque panel over it",
       [&](DrawList& list, int frame) {
         add(list, other.get(), kCanvas, kWhite);
         turning(list, frame);
         add(list, nullptr, {{10, 10}, {50, 50}}, Rgb(0x2040a0));
       },
       2 * kScreen + 1600, 2 * kScreen + 1600 - 38 * 38},
      {"hidden quads: what an opaque picture hides is not drawn",
       [&](DrawList& list, int frame) {
         turning(list, frame);
         layers(list);
         add(list, other.get(), {{frame * 1.0f, 0}, {frame * 1.0f + 64, 64}}, kWhite);
       },
       6 * kScreen, 3 * kScreen},
  };
  for (const auto& [name, draw, whole, most] : cases) {
    SCOPED_TRACE(name);
    const std::unique_ptr<Window> window = Window::Offscreen(kCanvas.Size());
    DrawList list;
    constexpr int kFrames = 8;
    for (int frame = 0; frame < kFrames; ++frame) {
      list.Begin(kCanvas);
      draw(list, frame);
      list.End();
      window->Render(list);
      if (frame > 0) ExpectCountedAsTold(list, *window, frame);
    }
    EXPECT_LE(window->Counts().pixels, most + 1e-6) << "drawn whole, " << whole;
  }
}

/// Where a frame holds large pieces, they are drawn by the programs of their kind, and the full shader, which costs
/// the graphics chip most, shades only what shares its calls.
TEST(Savings, LargePiecesAreShadedByTheCheapPrograms) {
  const std::unique_ptr<Window> window = Window::Offscreen(kCanvas.Size());
  const auto picture = Patterned();
  std::vector<std::shared_ptr<Texture>> textures;
  DrawList list;
  list.Begin(kCanvas);
  AddWhole(list, false, picture.get(), kCanvas, kWhite);
  AddWhole(list, false, nullptr, kCanvas, WithAlpha(kWhite, 0.3f));
  // Small pieces of many textures, more than a frame has calls for.
  for (int index = 0; index < 24; ++index) {
    textures.push_back(Swatch(static_cast<uint8_t>(index * 10), 0, 0));
    AddWhole(list, false, textures.back().get(), {{index * 2.0f, 40}, {index * 2.0f + 2, 42}}, kWhite);
    AddWhole(list, false, nullptr, {{index * 2.0f, 50}, {index * 2.0f + 2, 52}}, kWhite);
  }
  list.End();
  window->Render(list);
  ExpectCountedAsTold(list, *window, 0);
  EXPECT_EQ(window->Counts().pixels, 2 * 64 * 64 + 24 * 8);
  EXPECT_LE(window->Counts().fullShaderPixels, 24 * 8);
}

TEST(RenderCounts, WhatTheSoftwareDriverShadesIsCountedInItsBlocks) {
  // Each as the software GL driver counted the fragments that it shaded for it, in a window of 1080 x 1920 pixels.
  struct Case {
    Rect quad;
    double shaded;
    Rect within{{0, 0}, {1080, 1920}};
  };
  const Case cases[] = {
      {{{0, 0}, {1080, 1920}}, 2082240},
      {{{1, 1}, {2, 2}}, 16},
      {{{4, 4}, {5, 5}}, 16},
      {{{0, 0}, {2, 2}}, 32},
      {{{0, 0}, {4, 4}}, 32},
      {{{2, 2}, {6, 6}}, 96},
      {{{0, 64}, {8, 72}}, 96},
      {{{0, 0}, {64, 64}}, 4352},
      {{{0, 0}, {128, 4}}, 896},
      {{{0, 0}, {100, 100}}, 10400},
      {{{0, 0}, {100, 100}}, 2912, {{0, 0}, {50, 50}}},
  };
  for (const Case& test : cases) {
    const Rect& quad = test.quad;
    const Coverage covered = FrameSteps::Covered(
        {quad.min, Vec2(quad.max.x, quad.min.y), quad.max, Vec2(quad.min.x, quad.max.y)}, test.within, 1920);
    EXPECT_EQ(covered.blockPixels, test.shaded) << quad.min.x << ", " << quad.min.y;
    const Vec2 size = quad.Intersect(test.within).Size();
    EXPECT_DOUBLE_EQ(covered.pixels, size.x * size.y);
  }
  // Its blocks lie from the top of the window, as a window 1918 pixels high shows.
  EXPECT_EQ(
      FrameSteps::Covered({Vec2(0, 1), Vec2(4, 1), Vec2(4, 3), Vec2(0, 3)}, {{0, 0}, {1080, 1918}}, 1918).blockPixels,
      64);
  EXPECT_EQ(
      FrameSteps::Covered({Vec2(0, 4), Vec2(4, 4), Vec2(4, 6), Vec2(0, 6)}, {{0, 0}, {1080, 1918}}, 1918).blockPixels,
      32);
  // A clear within a scissor it draws as a rectangle, and one of the whole picture it does not shade.
  EXPECT_EQ(FrameSteps::Cleared({{0, 0}, {50, 50}}, {1080, 1920}).blockPixels, 3104);
  EXPECT_EQ(FrameSteps::Cleared({{3, 3}, {103, 103}}, {1080, 1920}).blockPixels, 11632);
  EXPECT_EQ(FrameSteps::Cleared({{3, 3}, {103, 103}}, {1080, 1920}).pixels, 100 * 100);
  EXPECT_EQ(FrameSteps::Cleared({{0, 0}, {1080, 1920}}, {1080, 1920}).blockPixels, 0);
}

TEST(Subtract, ThePartsCoverWhatNoHoleDoesOnceEach) {
  constexpr Rect kWhole{{0, 0}, {20, 16}};
  const struct {
    const char* name;
    std::vector<Rect> holes;
    size_t room;
    /// Of the holes, those left in for want of room.
    size_t kept;
  } cases[] = {
      {"none", {}, 8, 0},
      {"one inside", {{{4, 3}, {9, 11}}}, 8, 0},
      {"overlapping, one past the edge", {{{4, 3}, {9, 11}}, {{7, -2}, {25, 6}}}, 16, 0},
      {"one within another", {{{2, 2}, {12, 12}}, {{4, 4}, {6, 6}}}, 8, 0},
      {"one taking a part whole", {{{4, -1}, {6, 20}}, {{-1, -1}, {4, 20}}}, 8, 0},
      {"the whole", {{{-1, -1}, {30, 30}}}, 8, 0},
      {"more than there is room for", {{{4, 3}, {9, 11}}, {{12, 3}, {15, 11}}}, 4, 1},
  };
  for (const auto& [name, holes, room, kept] : cases) {
    SCOPED_TRACE(name);
    std::vector<Rect> parts(room);
    parts.resize(Subtract(kWhole, holes, parts));
    const std::span<const Rect> cut = std::span(holes).first(holes.size() - kept);
    for (float y = 0.5f; y < 16; ++y) {
      for (float x = 0.5f; x < 20; ++x) {
        const Vec2 point{x, y};
        const auto inside = [&](const Rect& rect) { return rect.Contains(point); };
        const auto covering = std::ranges::count_if(parts, inside);
        EXPECT_EQ(covering, std::ranges::any_of(cut, inside) ? 0 : 1) << x << ", " << y;
      }
    }
  }
}

TEST(DrawnAround, ABatchDrawnAroundWhatHidesItGivesThePictureOfDrawingItWhole) {
  constexpr glm::ivec2 kPixels{45, 52};
  const auto picture = Patterned();
  const struct {
    const char* name;
    Rect cover;
    float turn;
    int bands;
  } cases[] = {
      {"in the middle", {{14.3f, 18}, {50, 47.5f}}, 20, 4},
      {"past two edges", {{-5, 10.6f}, {40.2f, 70}}, 35, 2},
      {"too small to pay", {{30, 30}, {33, 33}}, 10, 0},
  };
  const std::unique_ptr<Window> around = Window::Offscreen(kPixels), whole = Window::Offscreen(kPixels);
  for (const auto& [name, cover, turn, bands] : cases) {
    SCOPED_TRACE(name);
    // The cover is opaque, or drawn alike without saying so, which hides nothing from the list.
    const auto draw = [&](DrawList& list, bool opaque) {
      list.Begin(kCanvas);
      // Turned, so that what hides it cannot cut it.
      AddWhole(list, false, picture.get(), {{-60, -60}, {60, 60}}, WithAlpha(kWhite, 0.7f),
               {Direction(turn), Direction(90 + turn), {32, 32}});
      AddWhole(list, !opaque, nullptr, cover, Rgb(0x2040a0));
      AddWhole(list, false, picture.get(), {{20, 25}, {30, 35}}, WithAlpha(Rgb(0xffff00), 0.6f));
      list.End();
    };
    DrawList banded, drawnWhole;
    draw(banded, true);
    draw(drawnWhole, false);
    around->Render(banded);
    whole->Render(drawnWhole);
    ExpectCountedAsTold(banded, *around, 0);
    ExpectCountedAsTold(drawnWhole, *whole, 0);
    EXPECT_EQ(around->ReadPixels().bytes, whole->ReadPixels().bytes);
    const DrawList::Batch& turned = banded.Batches().front();
    ASSERT_EQ(turned.hidden.Empty(), bands == 0);
    if (bands == 0) continue;
    EXPECT_EQ(turned.bands, bands);
    EXPECT_EQ(banded.DrawCalls(), drawnWhole.DrawCalls() + bands - 1);
    // It leaves out what the cover hides, a unit inside.
    const Rect inside = Rect{cover.min + 1.0f, cover.max - 1.0f}.Intersect(kCanvas);
    EXPECT_NEAR(drawnWhole.Overdraw() - banded.Overdraw(),
                inside.Size().x * inside.Size().y / (kCanvas.Size().x * kCanvas.Size().y), 1e-3);
  }
}

/// A still backdrop with something turning over it, and layers in front of that, one of which moves once, at the
/// twentieth frame: a frame in which a list keeps a backdrop and a front.
class StillAndTurning {
 public:
  StillAndTurning() {
    Bitmap patterned{{4, 4}, {}};
    for (int index = 0; index < 16; ++index) {
      for (const int channel : {index * 16, 255 - index * 9, (index * 53) % 256, 128 + index * 8}) {
        patterned.bytes.push_back(static_cast<uint8_t>(channel * (128 + index * 8) / 255));
      }
    }
    picture = Texture::FromBitmap(patterned);
  }

  void Draw(DrawList& list, int frame) const {
    list.Begin(kCanvas);
    const auto add = [&](Texture* texture, const Rect& area, const Color& tint, const Affine& place = {},
                         const Material& material = {}) {
      // The patterned picture has see-through texels, and so hides nothing.
      AddWhole(list, texture == picture.get(), texture, area, tint, place, material);
    };
    add(picture.get(), kCanvas, kWhite);
    add(nullptr, kCanvas, WithAlpha(Rgb(0x000000), 0.5f));
    // Turning behind what is in front, every frame.
    add(picture.get(), {{-40, -6}, {40, 6}}, WithAlpha(kWhite, 0.8f),
        {Direction(frame * 9.0f), Direction(90 + frame * 9.0f), {32, 32}});
    // In front: layers of see-through, added and opaque colour.
    const float shift = frame >= 20 ? 3.5f : 0;
    for (int layer = 0; layer < 6; ++layer) {
      const Vec2 corner(4.3f + layer * 3, 8.6f + layer * 2 + (layer == 2 ? shift : 0));
      add(layer % 2 ? picture.get() : other.get(), {corner, corner + Vec2(40, 30)},
          WithAlpha(Rgb(layer == 3 ? 0xffffff : 0xffc080), 0.3f + layer * 0.1f));
    }
    add(nullptr, {{10, 12}, {30, 20}}, Rgb(0x2040ff));
    add(picture.get(), {{30, 30}, {50, 50}}, kWhite, {}, {.shading = Shading::Additive});
    list.End();
  }

 private:
  std::shared_ptr<Texture> picture, other = Swatch(30, 200, 90);
};

/// Whether any of the steps draws into a kept picture or copies one.
bool KeepsAPicture(const FrameSteps& plan) {
  return std::ranges::any_of(plan.Steps(), [](const Step& step) {
    return (step.kind == Step::Kind::Into || step.kind == Step::Kind::Copy) && step.target != DrawTarget::Screen;
  });
}

TEST(KeptFront, LayingStillPiecesOverTheFrameGivesThePicturesOfDrawingThem) {
  constexpr glm::ivec2 kPixels{45, 52};
  const std::unique_ptr<Window> kept = Window::Offscreen(kPixels), drawn = Window::Offscreen(kPixels);
  const StillAndTurning scene;
  DrawList keeping;
  int laid = 0, made = 0;
  uint64_t generation = 0;
  double keptOverdraw = 0, drawnOverdraw = 0;
  for (int frame = 0; frame < 30; ++frame) {
    scene.Draw(keeping, frame);
    DrawList fresh;
    scene.Draw(fresh, frame);
    ASSERT_FALSE(fresh.KeptFront().still);
    kept->Render(keeping);
    drawn->Render(fresh);
    if (frame > 0) ExpectCountedAsTold(keeping, *kept, frame);
    const Bitmap expected = drawn->ReadPixels(), seen = kept->ReadPixels();
    ASSERT_EQ(seen.bytes.size(), expected.bytes.size());
    int most = 0;
    for (size_t index = 0; index < seen.bytes.size(); ++index) {
      most = std::max(most, std::abs(seen.bytes[index] - expected.bytes[index]));
    }
    // Blended into the front's picture first, a colour is rounded once more than drawn straight on the screen.
    EXPECT_LE(most, 2) << "frame " << frame << ", front " << keeping.KeptFront().still;
    const DrawList::Front& front = keeping.KeptFront();
    if (front.still && front.generation != generation) ++made, generation = front.generation;
    if (front.still && front.kept) {
      ++laid;
      keptOverdraw = keeping.Overdraw(), drawnOverdraw = fresh.Overdraw();
    }
    // What moved in front is drawn straight, with what lies behind it, until it has stayed still again for a while;
    // what lies after it stays in front.
    if (front.still) {
      EXPECT_EQ(front.quads, frame >= 20 && frame < 20 + kFrontFrames ? 6 : 3) << frame;
    }
  }
  EXPECT_EQ(made, 3) << "made once, without what moved, and with it again";
  EXPECT_GT(laid, 15);
  EXPECT_LT(keptOverdraw, drawnOverdraw - 1);
}

TEST(KeptPictures, AFrameWhosePictureCannotBeMadeIsDrawnWholeWithoutIt) {
  constexpr glm::ivec2 kPixels{45, 52};
  const std::unique_ptr<Window> refusing = Window::Offscreen(kPixels), drawn = Window::Offscreen(kPixels);
  refusing->RefusePictures();
  const StillAndTurning scene;
  DrawList keeping;
  int still = 0, asked = 0;
  for (int frame = 0; frame < 30; ++frame) {
    scene.Draw(keeping, frame);
    asked += KeepsAPicture(keeping.Planned());
    still += keeping.KeptBackdrop().still && keeping.KeptFront().still;
    DrawList fresh;
    scene.Draw(fresh, frame);
    refusing->Render(keeping);
    drawn->Render(fresh);
    EXPECT_FALSE(KeepsAPicture(keeping.Planned())) << "frame " << frame;
    EXPECT_EQ(refusing->ReadPixels().bytes, drawn->ReadPixels().bytes) << "frame " << frame;
    const auto draws = std::ranges::count(keeping.Planned().Steps(), Step::Kind::Draw, &Step::kind);
    EXPECT_EQ(refusing->Counts().drawCalls, draws) << "frame " << frame;
  }
  EXPECT_GT(still, 20) << "the list would keep both";
  // Told that a picture could not be made, the list plans the frames that follow without it.
  EXPECT_LE(asked, 2) << "once for the backdrop and once for the front";
  // At another size, a picture is asked for again.
  keeping.PlanAgain({.pixels = kPixels + 1, .pictures = refusing->State().pictures});
  EXPECT_TRUE(KeepsAPicture(keeping.Planned()));
}

TEST_F(RenderTest, WhatMovesBehindAnOpaqueCoverChangesNothingKept) {
  const auto red = Swatch(255, 0, 0);
  if (!window) window = Window::Offscreen(kCanvas.Size());
  // The cover is two halves; with a gap between them, the spot shows through it.
  const auto frame = [&](int spotAt, float gap, bool twoSpots = false) {
    Fill(red.get());
    Fill(nullptr, {{spotAt, 30}, {spotAt + 4, 34}}, Rgb(0xffff00));
    if (twoSpots) Fill(nullptr, {{spotAt, 20}, {spotAt + 4, 24}}, Rgb(0xffff00));
    list.Add(
        nullptr,
        std::array{MakeQuad({{0, 0}, {64, 32}}, kWholePicture), MakeQuad({{0, 32 + gap}, {64, 64}}, kWholePicture)}, {},
        Rgb(0x0000ff), {}, true);
    Fill(nullptr, {{spotAt, 0}, {spotAt + 8, 8}}, Rgb(0x00ff00));
    list.End();
    // Every quad made is drawn or folded away, even where nothing of the frame is seen to change.
    EXPECT_EQ(list.Vertices().size(), (twoSpots ? 6u : 5u) * 4);
    const DrawList::Backdrop backdrop = list.KeptBackdrop();
    window->Render(list);
    picture = window->ReadPixels();
    list.Begin(kCanvas);
    return backdrop;
  };
  frame(0, 0);
  for (int spotAt = 4; spotAt < 20; spotAt += 4) {
    const DrawList::Backdrop backdrop = frame(spotAt, 0);
    ASSERT_TRUE(backdrop.still);
    EXPECT_EQ(backdrop.quads, 4);
    EXPECT_EQ(backdrop.changeCount, 0);
  }
  EXPECT_EQ(Count(0x0000ff), 64 * 64 - 64);
  // A spot more behind the cover changes nothing seen, but is a quad more to draw.
  for (const bool twoSpots : {true, true, false, false}) frame(16, 0, twoSpots);
  frame(20, 2);
  frame(24, 2);
  const DrawList::Backdrop gap = frame(28, 2);
  ASSERT_TRUE(gap.still);
  EXPECT_NE(gap.previous, 0u);
  EXPECT_GT(gap.changeCount, 0);
  EXPECT_EQ(At(30, 32), 0xffff00u);
  EXPECT_EQ(At(26, 32), 0xff0000u);
}

TEST(KeptBackdrop, WhatStaysBesideALargePictureThatMovesIsKeptAndWhatFlickersIsNotTakenInOverAndOver) {
  const auto atlas = Swatch(200, 100, 50), veil = Swatch(255, 255, 255);
  DrawList list;
  // Of one texture, two still pictures of the whole screen and a large one that turns; then a veil over all that may
  // flicker, and a small picture.
  const auto frame = [&](int index, bool flickers) {
    list.Begin(kCanvas);
    const auto add = [&](Texture* texture, const Rect& area, float alpha, const Affine& place = {}) {
      list.Add(texture, std::array<Quad, 1>{MakeQuad(area, kWholePicture)}, place, WithAlpha(kWhite, alpha), {},
               alpha >= 1);
    };
    add(atlas.get(), kCanvas, 1);
    add(atlas.get(), kCanvas, 0.5f);
    add(atlas.get(), {{-20, -20}, {20, 20}}, 0.5f, {Direction(index * 5.0f), Direction(90 + index * 5.0f), {32, 32}});
    add(veil.get(), kCanvas, flickers && index % 3 == 0 ? 0.3f : 0.2f);
    add(atlas.get(), {{2, 2}, {6, 6}}, 0.9f);
    list.End();
    return list.KeptBackdrop();
  };
  for (int index = 0; index < 5; ++index) frame(index, false);
  const DrawList::Backdrop turning = frame(5, false);
  ASSERT_TRUE(turning.still);
  EXPECT_EQ(turning.quads, 2);

  // The veil over it all changes every third frame: once given back, it is not taken in again on the frames between.
  int drawnWhole = 0;
  for (int index = 6; index < 66; ++index) {
    const DrawList::Backdrop backdrop = frame(index, true);
    drawnWhole += backdrop.still && backdrop.previous == 0;
  }
  EXPECT_LE(drawnWhole, 3);
}

TEST(KeptBackdrop, ASmallPictureThatComesAndGoesKeepsWhatIsDrawnAfterItKept) {
  const auto atlas = Swatch(200, 100, 50), veil = Swatch(255, 255, 255);
  DrawList list;
  int drawnWhole = 0;
  for (int index = 0; index < 40; ++index) {
    list.Begin(kCanvas);
    const auto add = [&](Texture* texture, const Rect& area, float alpha) {
      list.Add(texture, std::array<Quad, 1>{MakeQuad(area, kWholePicture)}, {}, WithAlpha(kWhite, alpha), {},
               alpha >= 1);
    };
    add(atlas.get(), kCanvas, 1);
    const bool shown = index / 5 % 2 == 0;
    if (shown) add(nullptr, {{2, 2}, {6, 6}}, 1);
    add(veil.get(), kCanvas, 0.5f);
    add(atlas.get(), {{20, 20}, {40, 40}}, 0.9f);
    list.End();
    const DrawList::Backdrop& backdrop = list.KeptBackdrop();
    if (index < 3) continue;
    ASSERT_TRUE(backdrop.still) << index;
    EXPECT_EQ(backdrop.quads, shown ? 4 : 3) << index;
    drawnWhole += backdrop.previous == 0;
    if (backdrop.previous != 0 && (index % 5 == 0)) {
      ASSERT_EQ(backdrop.changeCount, 1) << index;
      EXPECT_TRUE(backdrop.changes[0].Contains({4, 4})) << "where the spot came or went";
      EXPECT_LT(backdrop.changes[0].Size().x, 10);
    }
  }
  EXPECT_LE(drawnWhole, 1) << "the picture kept is drawn again only where the spot comes and goes";
}

TEST(KeptBackdrop, AFrameLikeTheLastIsDrawnAsTheLastWasAndDrawnRightByANewRenderer) {
  // More small pieces than calls, of alternating textures, so that calls share textures.
  std::vector<std::shared_ptr<Texture>> swatches;
  for (int index = 0; index < 4; ++index) swatches.push_back(Swatch(index * 60, 255 - index * 60, 120));
  const auto draw = [&](DrawList& list, int spotAt = -1) {
    list.Begin(kCanvas);
    const auto add = [&](Texture* texture, const Rect& area, const Color& tint, bool opaque = false) {
      list.Add(texture, std::array<Quad, 1>{MakeQuad(area, kWholePicture)}, {}, tint, {}, opaque);
    };
    add(swatches[0].get(), kCanvas, kWhite, true);
    for (int index = 0; index < 40; ++index) {
      const Rect area{{(index % 8) * 8.0f, 16 + (index / 8) * 8.0f}, {(index % 8) * 8.0f + 6, 22 + (index / 8) * 8.0f}};
      add(swatches[1 + index % 2].get(), area, WithAlpha(kWhite, 0.8f));
      // Between the first two, in the call they share, a picture of its own that the cover hides.
      if (index == 0) add(swatches[3].get(), {{56, 0}, {60, 4}}, kWhite);
    }
    add(nullptr, {{52, 0}, {64, 8}}, Rgb(0x102030), true);
    add(nullptr, kCanvas, WithAlpha(Rgb(0x000000), 0.3f));
    if (spotAt >= 0) add(nullptr, {{0, 40}, {64, 64}}, Rgb(0x100000 * (spotAt + 1)), true);
    list.End();
  };
  DrawList still;
  const std::unique_ptr<Window> first = Window::Offscreen(kCanvas.Size());
  for (int frame = 0; frame < 5; ++frame) {
    draw(still);
    first->Render(still);
  }
  ASSERT_TRUE(still.KeptBackdrop().still);
  DrawList fresh;
  draw(fresh);
  const std::unique_ptr<Window> second = Window::Offscreen(kCanvas.Size()), third = Window::Offscreen(kCanvas.Size());
  second->Render(still);
  third->Render(fresh);
  EXPECT_EQ(second->ReadPixels().bytes, third->ReadPixels().bytes);
  EXPECT_EQ(first->ReadPixels().bytes, third->ReadPixels().bytes);

  // A bar in front changes for a while and goes, and all else stays: nothing of it is drawn.
  for (int spotAt = 0; spotAt < 20; spotAt += 4) {
    draw(still, spotAt);
    second->Render(still);
  }
  draw(still);
  draw(fresh);
  second->Render(still);
  third->Render(fresh);
  EXPECT_EQ(second->ReadPixels().bytes, third->ReadPixels().bytes);
}

TEST(KeptBackdrop, QuadsCutBeforeAFrameThatChangedAreCutAgainWhenTheFrameAfterItIsDrawnAsTheLastWas) {
  const std::vector swatches{Swatch(255, 0, 0), Swatch(0, 200, 0), Swatch(0, 0, 255), Swatch(250, 250, 0)};
  const auto draw = [&](DrawList& list, bool changed) {
    list.Begin(kCanvas);
    const auto add = [&](Texture* texture, const Rect& area, const Color& tint, bool opaque = false) {
      list.Add(texture, std::array<Quad, 1>{MakeQuad(area, kWholePicture)}, {}, tint, {}, opaque);
    };
    // Behind a cover, one picture wholly and one across its width, so that one is folded and the other cut.
    add(swatches[0].get(), {{0, 0}, {16, 16}}, kWhite);
    add(swatches[1].get(), {{0, 8}, {64, 40}}, WithAlpha(kWhite, 0.9f));
    add(nullptr, {{0, 0}, {64, 24}}, Rgb(0x203040), true);
    // Small pictures of alternating textures, which share calls from several slots.
    for (int index = 0; index < 24; ++index) {
      const Rect area{{(index % 8) * 8.0f, 42 + (index / 8) * 7.0f}, {(index % 8) * 8.0f + 6, 47 + (index / 8) * 7.0f}};
      add(swatches[index % 4].get(), area, WithAlpha(kWhite, 0.8f));
    }
    if (changed) add(nullptr, {{30, 26}, {34, 30}}, Rgb(0xff00ff));
    // Enough to shade that the whole frame is worth keeping.
    for (int dim = 0; dim < 2; ++dim) add(nullptr, kCanvas, WithAlpha(Rgb(0x000000), 0.3f));
    list.End();
  };
  DrawList kept;
  const std::unique_ptr<Window> keeping = Window::Offscreen(kCanvas.Size());
  std::vector<DrawList::Vertex> before;
  for (const bool changed : {false, false, false, true, false, false, false, false}) {
    draw(kept, changed);
    keeping->Render(kept);
    // A new renderer draws the kept backdrop whole, so every slot and cut shows.
    const std::unique_ptr<Window> whole = Window::Offscreen(kCanvas.Size()), fresh = Window::Offscreen(kCanvas.Size());
    DrawList alone;
    draw(alone, changed);
    whole->Render(kept);
    fresh->Render(alone);
    ASSERT_EQ(whole->ReadPixels().bytes, fresh->ReadPixels().bytes);
    ASSERT_EQ(keeping->ReadPixels().bytes, fresh->ReadPixels().bytes);
    const std::span<const DrawList::Vertex> now = kept.Vertices();
    if (!changed && now.size() == before.size()) {
      EXPECT_EQ(std::memcmp(now.data(), before.data(), now.size_bytes()), 0);
    }
    before.assign(now.begin(), now.end());
  }
  // All of it is kept, and only copied.
  EXPECT_EQ(kept.DrawCalls(), 1);
}

TEST(KeptBackdrop, QuadsCopiedFromTheFrameBeforeAreThoseThatMakingThemAgainGives) {
  const std::vector swatches{Swatch(255, 0, 0), Swatch(0, 200, 0), Swatch(0, 0, 255)};
  // Each picture's own memo, which the other list goes without.
  std::array<DrawList::Memo, 11> memos;
  std::array<Quad, 2> changing{MakeQuad({{40, 40}, {48, 48}}, kWholePicture),
                               MakeQuad({{48, 40}, {56, 48}}, kWholePicture)};
  const auto draw = [&](DrawList& list, int frame, bool remembering) {
    list.Begin(kCanvas);
    const auto add = [&](size_t picture, Texture* texture, std::span<const Quad> quads, const Affine& transform,
                         const Color& tint, bool opaque = false, const Material& material = {}) {
      list.Add(texture, quads, transform, tint, material, opaque, remembering ? &memos[picture] : nullptr);
    };
    const auto one = [](const Rect& area) { return std::array<Quad, 1>{MakeQuad(area, kWholePicture)}; };
    add(0, swatches[0].get(), one(kCanvas), {}, kWhite, true);
    // Of one texture one after the other, so that they share a piece; the second comes and goes.
    for (int index = 0; index < 3; ++index) {
      if (index == 1 && frame % 4 == 2) continue;
      add(1 + index, swatches[1].get(), one({{index * 10.0f, 2}, {index * 10.0f + 8, 10}}), {},
          WithAlpha(kWhite, 0.8f));
    }
    // Large and moving now and then, turned and cut by the screen's edge, or fading.
    add(4, swatches[2].get(), one({{0, 0}, {40, 40}}), {{1, 0}, {0, 1}, {frame / 3 * 2.0f, 12}}, kWhite);
    const Affine turned{Direction(30), Direction(120), {56, 30}};
    add(5, swatches[1].get(), one({{-10, -10}, {10, 10}}), turned, kWhite, true);
    add(6, nullptr, one({{20, 50}, {30, 60}}), {}, WithAlpha(Rgb(0x336699), frame < 6 ? 1 : 0.5f), true);
    if (frame == 5) list.SetClip({{0, 0}, {50, 64}});
    add(7, swatches[0].get(), changing, {}, kWhite, false, {Shading::Grey, 0.5f});
    list.SetClip(kCanvas);
    add(8, nullptr, one(kCanvas), {}, WithAlpha(Rgb(0x000000), 0.3f));
    // Shapes cut out of a field, the second with an edge that changes.
    for (const int field : {9, 10}) {
      const FieldEdge edge{.level = field == 10 && frame >= 8 ? 0.4f : 0.5f, .softness = 0.1f, .slope = 2};
      list.AddField(*swatches[2], one({{10.0f * field - 80, 20}, {10.0f * field - 72, 28}}), {}, kWhite, edge,
                    remembering ? &memos[field] : nullptr);
    }
    list.End();
  };
  DrawList remembered, made;
  for (int frame = 0; frame < 12; ++frame) {
    if (frame == 7) {
      changing[1] = MakeQuad({{48, 40}, {60, 44}}, kWholePicture);
      memos[7].Forget();
    }
    draw(remembered, frame, true);
    draw(made, frame, false);
    ExpectMadeAlike(remembered, made, frame);
    const DrawList::Backdrop &kept = remembered.KeptBackdrop(), &expected = made.KeptBackdrop();
    EXPECT_EQ(std::tie(kept.still, kept.quads, kept.batches, kept.grownBatch, kept.changeCount),
              std::tie(expected.still, expected.quads, expected.batches, expected.grownBatch, expected.changeCount))
        << frame;
    EXPECT_EQ(kept.previous == 0, expected.previous == 0) << frame;
    EXPECT_EQ(remembered.Overdraw(), made.Overdraw()) << frame;
  }
}

TEST(KeptBackdrop, QuadsAddedTogetherAreThoseThatAddingThemOneByOneGives) {
  const std::vector swatches{Swatch(255, 0, 0), Swatch(0, 200, 0)};
  // As an emitter's particles: small and turned, of two textures by turns, one faded out, one large enough to be a
  // piece of its own, and one that the clip cuts.
  const auto draw = [&](DrawList& list, int frame, bool together) {
    list.Begin(kCanvas);
    list.Add(nullptr, std::array<Quad, 1>{MakeQuad(kCanvas, kWholePicture)}, {}, Rgb(0x203040), {}, true);
    list.SetClip({{0, 0}, {60, 64}});
    for (const Material material : {Material{}, Material{Shading::Additive}}) {
      std::vector<Quad> quads;
      std::vector<Color> tints;
      Texture* texture = nullptr;
      for (int index = 0; index < 12; ++index) {
        Texture* next = swatches[index / 3 % 2].get();
        const float size = index == 7 ? 14 : 3;
        const Affine transform{Direction(frame * 7.0f + index * 30),
                               Direction(frame * 7.0f + index * 30 + 90),
                               {8 + index * 4.5f + frame, 10 + index * 3.0f}};
        const Quad quad = MakeQuad({Vec2(-size), Vec2(size)}, kWholePicture);
        const Color tint = WithAlpha(Rgb(0xffcc88), index == 4 ? 0 : 0.5f + index * 0.04f);
        if (!together) {
          list.Add(next, std::array<Quad, 1>{quad}, transform, tint, material);
          continue;
        }
        if (next != texture && !quads.empty()) {
          list.AddEach(texture, quads, tints, material);
          quads.clear();
          tints.clear();
        }
        texture = next;
        Quad& placed = quads.emplace_back(quad);
        for (MeshVertex& corner : placed) corner.position = transform.Apply(corner.position);
        tints.push_back(tint);
      }
      if (together) list.AddEach(texture, quads, tints, material);
    }
    list.SetClip(kCanvas);
    list.End();
  };
  DrawList together, oneByOne;
  for (int frame = 0; frame < 4; ++frame) {
    draw(together, frame, true);
    draw(oneByOne, frame, false);
    ExpectMadeAlike(together, oneByOne, frame);
    EXPECT_EQ(together.DrawCalls(), oneByOne.DrawCalls()) << frame;
    EXPECT_EQ(together.Overdraw(), oneByOne.Overdraw()) << frame;
  }
}

TEST_F(RenderTest, MoreQuadsThanIndicesReachAreAllDrawn) {
  for (int index = 0; index < DrawList::kMaxBatchQuads; ++index) Fill(nullptr, {{0, 0}, {1, 1}});
  Fill(nullptr, {{8, 8}, {16, 16}}, Rgb(0x00ff00));
  list.End();
  EXPECT_EQ(list.DrawCalls(), 2);
  Render();
  EXPECT_EQ(Count(0x00ff00), 64);
}

TEST_F(RenderTest, AClipCutsTurnedQuadsAndCullsWhatIsOutside) {
  list.SetClip({{10, 20}, {30, 50}});
  Fill(nullptr, {{40, 0}, {60, 60}});
  EXPECT_EQ(list.DrawCalls(), 0);
  const Affine turned{Direction(30), Direction(120), {20, 35}};
  list.Add(nullptr, std::array<Quad, 1>{MakeQuad({{-25, -25}, {25, 25}}, {})}, turned, kWhite);
  Render();
  EXPECT_EQ(Count(0xffffff), 20 * 30);
  EXPECT_EQ(At(10, 49), 0xffffffu);
}

TEST_F(RenderTest, APictureCutToItsColouredPartsLeavesNoSeam) {
  // The parts meet where one's side holds a corner of the other's, and the slices cut them again. The rectangle
  // straddles its node's origin, where min + (max - min) can miss max by a hair.
  const auto swatch = Swatch(255, 0, 0);
  Picture picture;
  picture.sprite =
      std::make_shared<SpriteData>(SpriteData{.texture = swatch,
                                              .uv = kWholePicture,
                                              .size = {10, 10},
                                              .slice = {3, 3, 3, 3},
                                              .drawn = {{{0, 0.1f}, {0.5f, 0.5f}}, {{0, 0.5f}, {0.9f, 1}}}});
  const Rect area{{-3.7f, -3.7f}, {7.1f, 7.1f}};
  const auto quadsDrawn = [&](const Affine& transform) {
    list.Begin({{-64, -64}, {64, 64}});
    picture.Draw(list, {.toCanvas = transform, .rect = area});
    std::vector<std::array<Vec2, 4>> quads;
    for (size_t first = 0; first < list.Vertices().size(); first += 4) {
      std::array<Vec2, 4>& quad = quads.emplace_back();
      for (size_t corner = 0; corner < 4; ++corner) quad[corner] = list.Vertices()[first + corner].position;
    }
    return quads;
  };
  // Upright, sides that meet are the same number, never two a hair apart, which would leave a line of pixels drawn
  // twice or not at all.
  std::vector<float> sides;
  for (const auto& quad : quadsDrawn({})) {
    for (const Vec2 corner : quad) sides.insert(sides.end(), {corner.x, corner.y});
  }
  std::ranges::sort(sides);
  for (size_t index = 1; index < sides.size(); ++index) {
    EXPECT_TRUE(sides[index] == sides[index - 1] || sides[index] - sides[index - 1] > 1e-3f) << sides[index];
  }
  // Turned, no corner lies on another quad's side, as it would not lie there exactly.
  const auto turned = quadsDrawn({Direction(30), Direction(120)});
  EXPECT_GT(turned.size(), 9u);
  for (const auto& quad : turned) {
    for (const auto& other : turned) {
      for (size_t side = 0; side < 4; ++side) {
        const Vec2 from = other[side], to = other[(side + 1) % 4];
        for (const Vec2 corner : quad) {
          const float along = glm::dot(corner - from, to - from) / glm::dot(to - from, to - from);
          const float off = glm::length(corner - glm::mix(from, to, along));
          EXPECT_FALSE(along > 1e-3f && along < 1 - 1e-3f && off < 1e-3f) << corner.x << ", " << corner.y;
        }
      }
    }
  }
}

TEST_F(RenderTest, ShadingsColourAPicture) {
  const struct {
    Material material;
    uint32_t expected;
  } cases[] = {
      {{.shading = Shading::Plain}, 0xff0000},
      {{.shading = Shading::Additive}, 0xff00ff},
      {{.shading = Shading::Grey}, 0x4c4c4c},
      {{.shading = Shading::Dissolve, .amount = 0}, 0xff0000},
      {{.shading = Shading::Dissolve, .amount = 1}, 0x0000ff},
      {{.shading = Shading::Highlight, .amount = 0}, 0xff0000},
      {{.shading = Shading::Highlight, .amount = 1}, 0xff0000},
  };
  const auto red = Swatch(255, 0, 0);
  for (const auto& [material, expected] : cases) {
    Fill(nullptr, kCanvas, Rgb(0x0000ff));
    Fill(red.get(), kCanvas, kWhite, material);
    Render();
    EXPECT_EQ(Count(expected), 64 * 64) << static_cast<int>(material.shading) << " at " << material.amount;
  }
  Fill(red.get(), kCanvas, kWhite, {.shading = Shading::Highlight, .amount = 0.5f});
  Render();
  EXPECT_EQ(At(32, 32), 0xffffffu);
  EXPECT_EQ(At(2, 32), 0xff0000u);
}

TEST_F(RenderTest, APictureIsFilteredThroughItsMipmapsWhereverItsCallShrinksIt) {
  // Squares of a texel, black and white, whose smaller mipmaps are an even grey.
  Bitmap squares{{64, 64}, std::vector<uint8_t>(64 * 64 * 4, 255)};
  for (int index = 0; index < 64 * 64; ++index) {
    if ((index % 64 + index / 64) % 2 == 0) std::fill_n(&squares.bytes[index * 4], 3, 0);
  }
  const auto checkers = Texture::FromBitmap(std::move(squares));
  const Quad whole = MakeQuad(kCanvas, kWholePicture);
  const float shrink = 1 / 3.3f;
  const struct {
    const char* name;
    Affine toCanvas;
  } cases[] = {
      {"shrunk", {{shrink, 0}, {0, shrink}, {20, 20}}},
      {"squashed", {{1, 0}, {0, shrink}, {0, 20}}},
      {"turned and shrunk", {Direction(30) * shrink, Direction(120) * shrink, {32, 16}}},
  };
  for (const auto& [name, toCanvas] : cases) {
    Quad shrunk = whole;
    for (MeshVertex& corner : shrunk) corner.position = toCanvas.Apply(corner.position);
    // The call's first quad, at the picture's own size, does not shrink it.
    list.Add(checkers.get(), std::array{whole, shrunk}, {}, kWhite);
    Render();
    const Vec2 middle = toCanvas.Apply(kCanvas.Center());
    Rect reach{Vec2(64), Vec2(0)};
    for (const MeshVertex& corner : shrunk)
      reach = {glm::min(reach.min, corner.position - 1.0f), glm::max(reach.max, corner.position + 1.0f)};
    int grey = 0, beyond = 0, texels = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const Vec2 centre{x + 0.5f, y + 0.5f};
        const uint32_t level = At(x, y) & 0xff;
        if (glm::all(glm::lessThan(glm::abs(centre - middle), Vec2(4)))) grey += level >= 112 && level <= 143;
        // Beyond the shrunk quad each pixel keeps its own texel, as it would through the mipmaps.
        if (reach.Contains(centre)) continue;
        ++beyond;
        texels += At(x, y) == ((x + 63 - y) % 2 ? 0xffffffu : 0u);
      }
    }
    EXPECT_EQ(grey, 64) << name;
    EXPECT_GT(beyond, 1000) << name;
    EXPECT_EQ(texels, beyond) << name;
  }
}

TEST_F(RenderTest, EveryProgramLeansToTheSharperMipmap) {
  // Squares of a texel, black and clear or white and opaque, whose next mipmap is an even grey, half opaque.
  Bitmap squares{{64, 64}, std::vector<uint8_t>(64 * 64 * 4, 255)};
  for (int index = 0; index < 64 * 64; ++index) {
    if ((index % 64 + index / 64) % 2 == 0) std::fill_n(&squares.bytes[index * 4], 4, 0);
  }
  const auto checkers = Texture::FromBitmap(std::move(squares));
  // A texel and a half to a pixel: without the lean, the nearest mipmap is the grey one.
  const Quad shrunk = MakeQuad({{10, 10}, {10 + 64 / 1.5f, 10 + 64 / 1.5f}}, kWholePicture);
  const struct {
    const char* name;
    std::function<void()> draw;
    Program program;
  } cases[] = {
      {"picture", [&] { list.Add(checkers.get(), std::array<Quad, 1>{shrunk}, {}, kWhite); }, Program::Picture},
      {"full shader",
       [&] { list.Add(checkers.get(), std::array<Quad, 1>{shrunk}, {}, kWhite, {.shading = Shading::Grey}); },
       Program::Mixed},
      {"field",
       [&] { list.AddField(*checkers, std::array<Quad, 1>{shrunk}, {}, kWhite, {.level = 0.5f, .softness = 0.3f}); },
       Program::Field},
  };
  for (const auto& [name, draw, program] : cases) {
    SCOPED_TRACE(name);
    Fill(nullptr, kCanvas, Rgb(0x000000));
    draw();
    list.End();
    ASSERT_EQ(list.Batches().back().program, program);
    Render();
    // Through the sharper level, the squares still show as darker and lighter pixels.
    int grey = 0;
    for (int y = 20; y < 44; ++y) {
      for (int x = 20; x < 44; ++x) grey += std::abs(static_cast<int>(At(x, y) & 0xff) - 128) < 24;
    }
    EXPECT_LT(grey, 24 * 24 / 2);
  }
}

TEST(TextureResidency, TheLongestUnusedGiveWayPastTheBudget) {
  const auto page = [] { return Texture::FromFile("unread.qoi", {2048, 2048}); };
  const auto onShow = page(), hidden = page(), glyphs = Texture::Patchwork({1024, 1024});
  glyphs->MarkUsed();
  hidden->MarkUsed();
  std::vector<std::shared_ptr<Texture>> others;
  for (int count = 0; count < 8; ++count) {
    onShow->MarkUsed();
    others.emplace_back(page())->MarkUsed();
    EXPECT_TRUE(onShow->IsResident());
    EXPECT_LE(Texture::ResidentBytes(), Texture::kResidentBudget);
  }
  EXPECT_FALSE(hidden->IsResident());
  EXPECT_TRUE(glyphs->IsResident());
}

TEST_F(RenderTest, APrefetchedFileIsDrawnUprightAndAgainInANewContext) {
  const TemporaryDirectory folder;
  WritePng({{1, 2}, {255, 0, 0, 255, 0, 255, 0, 255}}, folder.Path() / "flag.png");
  const size_t bytesBefore = Texture::TotalBytes();
  auto flag = Texture::FromFile(folder.Path() / "flag.png", {1, 2});
  EXPECT_FALSE(flag->Ready());
  flag->Prefetch();
  while (!flag->Ready()) std::this_thread::yield();

  for (int context = 0; context < 2; ++context) {
    Fill(flag.get());
    Render();
    EXPECT_EQ(At(32, 60), 0xff0000u);
    EXPECT_EQ(At(32, 3), 0x00ff00u);
    window.reset();
  }
  EXPECT_GT(Texture::TotalBytes(), bytesBefore);
  flag.reset();
  EXPECT_EQ(Texture::TotalBytes(), bytesBefore);
}

TEST_F(RenderTest, FilesThatCannotBeReadOrWrittenAreNamed) {
  ExpectError("Decoding a texture failed");
  const TemporaryDirectory folder;
  const auto broken = Texture::FromFile(folder.Write("broken.qoi", "not a picture"), {8, 8});
  broken->Prefetch();
  Fill(nullptr);
  Fill(broken.get());
  Render();
  EXPECT_EQ(Count(0xffffff), 64 * 64);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("broken.qoi")));
  EXPECT_THAT([&] { window->SavePng(folder.Path() / "nowhere/shot.png"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nowhere/shot.png")));
}

}  // namespace
}  // namespace pellor
