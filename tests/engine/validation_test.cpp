#include <gtest/gtest.h>

#include <array>

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_steps.h"
#include "engine/render/texture.h"
#include "engine/render/validation.h"
#include "engine/render/window.h"
#include "engine/scene/screen.h"
#include "engine/ui/picture.h"

namespace pellor {
namespace {

constexpr int kSide = 256;

/// A picture with no see-through texel but those given.
std::shared_ptr<Texture> OpaqueBut(std::initializer_list<glm::ivec2> clear, int side = kSide) {
  Bitmap bitmap{{side, side}, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 255)};
  for (const glm::ivec2 texel : clear) bitmap.bytes[(static_cast<size_t>(texel.y) * side + texel.x) * 4 + 3] = 0;
  return Texture::FromBitmap(std::move(bitmap));
}

class Validation : public testing::Test {
 protected:
  void SetUp() override {
    if (!kValidate) GTEST_SKIP() << "only the sanitizer builds check what is promised";
    // The game's workers run beside the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Screen::SetPixelSize({1080, 1920});
  }
};

TEST_F(Validation, APictureThatTellsItHidesWhereItShowsThroughStops) {
  // Its solid part is its middle half each way, texels 64 to 191. Filtering there reads a texel further out at full
  // size, and as far as texels 60 and 195 through the coarsest mipmap that a told part is drawn through, whose texels
  // are squares of four. Drawn twice its size, it is large enough to be worth telling.
  const auto draw = [](std::initializer_list<glm::ivec2> clear) {
    Picture picture;
    picture.sprite = std::make_shared<SpriteData>(SpriteData{.name = "ring",
                                                             .texture = OpaqueBut(clear),
                                                             .uv = {{0, 0}, {1, 1}},
                                                             .size = {kSide, kSide},
                                                             .texels = {kSide, kSide},
                                                             .solid = {{0.25f, 0.25f}, {0.75f, 0.75f}}});
    DrawList list;
    list.Begin(Screen::Canvas());
    picture.Draw(list, {.rect = {{-256, -256}, {256, 256}}});
    list.End();
  };
  draw({{59, 128}, {128, 196}, {196, 128}, {10, 10}});
  EXPECT_DEATH(draw({{128, 100}}), "the picture ring tells that it hides .* texel at 128, 100 of its page has alpha 0");
  EXPECT_DEATH(draw({{63, 128}}), "texel at 63, 128 of its page has");
  EXPECT_DEATH(draw({{128, 192}}), "texel at 128, 192 of its page has");
  // Shrunk, it shows its mipmaps, whose texels reach further.
  EXPECT_DEATH(draw({{62, 128}}), "texel at 31, 64 of its page's mipmap 1 has alpha 0");
  EXPECT_DEATH(draw({{60, 128}}), "texel at 15, 32 of its page's mipmap 2 has alpha 0");
  EXPECT_DEATH(draw({{128, 195}}), "texel at 32, 48 of its page's mipmap 2 has alpha 0");
}

TEST_F(Validation, AnOpaquePictureThatShowsThroughInTheMipmapThatItIsShrunkToStops) {
  // Its quad shows texels 4 to 63 across, of a page opaque but for texel 1, 30. Filtering at full size reads a texel
  // further out, and through the mipmap of squares of four, which the quad drawn at a quarter of its size takes, one
  // of those further.
  const auto draw = [](float pixelsAcross) {
    const std::unique_ptr<Window> window = Window::Offscreen({64, 64});
    const std::shared_ptr<Texture> page = OpaqueBut({{1, 30}}, 64);
    DrawList list;
    list.DrawOn(window->State());
    list.Begin({{0, 0}, {64, 64}});
    list.Add(page.get(), std::array<Quad, 1>{MakeQuad({{0, 0}, Vec2(pixelsAcross)}, {{4 / 64.0f, 0}, {1, 1}})}, {},
             kWhite, {}, true);
    list.End();
    window->Render(list);
  };
  draw(60);
  EXPECT_DEATH(draw(15), "a picture told to be opaque has a see-through texel at 0, 7 of its page's mipmap 2, alpha 0");
}

TEST_F(Validation, AQuadCutToShowWhatItDidNotShowThereStops) {
  // Made over 0 to 40 across with uv 0 to 1, and cut to 10 to 40.
  const auto corner = [](Vec2 position, Vec2 uv) { return DrawList::Vertex{.position = position, .uv = uv}; };
  const std::array<DrawList::Vertex, 4> made{corner({0, 0}, {0, 1}), corner({0, 20}, {0, 0}), corner({40, 20}, {1, 0}),
                                             corner({40, 0}, {1, 1})};
  std::array<DrawList::Vertex, 4> cut = made;
  cut[0] = corner({10, 0}, {0.25f, 1}), cut[1] = corner({10, 20}, {0.25f, 0});
  ValidateCut(made, cut);
  // Moved without its uv, as a cut that forgot them would leave it, it stretches the picture over what is left.
  std::array<DrawList::Vertex, 4> stretched = cut;
  stretched[0].uv = made[0].uv;
  EXPECT_DEATH(ValidateCut(made, stretched),
               "to show uv 0.00000, 1.00000 at 10.0, 0.0, where it was made to show "
               "0.25000, 1.00000");
  // Past its place as made, it shows texels of a neighbour in the atlas.
  std::array<DrawList::Vertex, 4> grown = made;
  grown[2] = corner({50, 20}, {1.25f, 0}), grown[3] = corner({50, 0}, {1.25f, 1});
  EXPECT_DEATH(ValidateCut(made, grown), "hiding cut a quad made over 0.0, 0.0 to 40.0, 20.0");
}

}  // namespace
}  // namespace pellor
