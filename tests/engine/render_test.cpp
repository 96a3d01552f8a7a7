#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

std::shared_ptr<Texture> Swatch(uint8_t red, uint8_t green, uint8_t blue) {
  return Texture::FromBitmap({{1, 1}, {red, green, blue, 255}});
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
  EXPECT_LE(list.DrawCalls(), DrawList::kMostDrawCalls);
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

TEST_F(RenderTest, WhatStaysStillAtTheBackIsDrawnOnceAndKeptUntilItChanges) {
  const auto red = Swatch(255, 0, 0), green = Swatch(0, 255, 0);
  if (!window) window = Window::Offscreen(kCanvas.Size());
  const auto frame = [&](Texture* back, int blueAt) {
    Fill(back);
    Fill(nullptr, kCanvas, WithAlpha(kWhite, 0.5f));
    Fill(nullptr, {{blueAt, 0}, {blueAt + 8, 8}}, Rgb(0x0000ff), {}, true);
    list.End();
    const DrawList::Backdrop backdrop = list.KeptBackdrop();
    const double overdraw = list.Overdraw();
    window->Render(list);
    picture = window->ReadPixels();
    list.Begin(kCanvas);
    return std::tuple{backdrop, overdraw, At(32, 32), At(blueAt + 4, 4)};
  };
  const auto [first, firstOverdraw, firstBack, firstBlue] = frame(red.get(), 0);
  EXPECT_FALSE(first.still);
  EXPECT_NEAR(firstOverdraw, 2 + 1 / 64.0, 1e-6);
  EXPECT_EQ(firstBack, 0xff8080u);

  const auto [kept, keptOverdraw, keptBack, keptBlue] = frame(red.get(), 8);
  EXPECT_TRUE(kept.still);
  EXPECT_EQ(kept.quads, 2);
  EXPECT_NEAR(keptOverdraw, 1 + 1 / 64.0, 1e-6);
  EXPECT_EQ(keptBack, firstBack);
  EXPECT_EQ(keptBlue, 0x0000ffu);

  const auto [changed, changedOverdraw, changedBack, changedBlue] = frame(green.get(), 16);
  EXPECT_FALSE(changed.still);
  EXPECT_EQ(changedBack, 0x80ff80u);
  const auto [again, againOverdraw, againBack, againBlue] = frame(green.get(), 24);
  EXPECT_TRUE(again.still);
  EXPECT_NE(again.generation, kept.generation);
  EXPECT_EQ(againBack, 0x80ff80u);
  EXPECT_EQ(againBlue, 0x0000ffu);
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
