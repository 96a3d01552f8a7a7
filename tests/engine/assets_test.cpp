/*
 * Bakes a sheet of two symbols and one table, then asks Assets for them by address to check
 * measures, failures, delayed loads and how long a texture lives. Time passes only when a test
 * calls RunSeconds, so what must happen at once and what must happen later can be told apart.
 */
#include "engine/assets/assets.h"

#include "engine/render/texture.h"
#include "support/bake_fixture.h"

namespace pellor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetsTest : public BakedTest {
 protected:
  // The sources have to be written before BakeAndOpen, which bakes what it finds.
  AssetsTest() {
    Draw("Set.sheet.svg", R"(
      <symbol id="row" viewBox="5 5 40 20" data-slice="1 2 3 4" data-density="0.5"/>
      <symbol id="dot" viewBox="0 0 8 8"/>)");
    Write("tables/Prices.json", "[1]");
    BakeAndOpen();
  }
};

TEST_F(AssetsTest, ASpriteIsMeasuredInCanvasUnitsWhateverItsDensity) {
  const Sprite row = Assets::LoadSprite("Set[row]");
  EXPECT_EQ(row->name, "row");
  EXPECT_EQ(row->size, Vec2(40, 20));
  // At density 0.5 the 40 units of width take 20 texels, while the size stays in units.
  EXPECT_NEAR((row->uv.max.x - row->uv.min.x) * row->texture->Size().x, 20, 0.01);
  EXPECT_THAT(row->slice, testing::FieldsAre(1, 2, 3, 4));
  EXPECT_EQ(row->texture, Assets::LoadSprite("Set[dot]")->texture);
}

// A table's address yields no sprite, and the catalogue, though a file in the baked folder, has no
// address of its own.
TEST_F(AssetsTest, WhatIsNotThereIsReportedAndAnAddressIsNeverAPath) {
  EXPECT_EQ(Assets::ReadText("Prices"), "[1]");
  EXPECT_FALSE(Assets::LoadSprite("Prices"));
  EXPECT_FALSE(Assets::LoadSprite("Set[gone]"));
  EXPECT_TRUE(log.Contains("Set[gone]"));
  EXPECT_FALSE(Assets::ReadText("catalogue.json"));
  EXPECT_FALSE(Assets::ReadText("../assets/tables/Prices.json"));
}

TEST_F(AssetsTest, ALoadCompletesLaterAndOnlyForALivingOwner) {
  struct Requester : Object {
  } owner;
  std::vector<bool> arrived;
  const auto record = [&](Sprite sprite) { arrived.push_back(sprite != nullptr); };
  Assets::LoadSpriteAsync(&owner, "Set[dot]", record);
  Assets::LoadSpriteAsync(&owner, "Set[gone]", record);
  {
    Requester shortLived;
    // Its owner is destroyed before time moves on, so this callback is dropped and two results
    // arrive instead of three.
    Assets::LoadSpriteAsync(&shortLived, "Set[dot]", record);
  }
  EXPECT_TRUE(arrived.empty());
  RunSeconds(0.1f);
  EXPECT_THAT(arrived, testing::ElementsAre(true, false));
}

TEST_F(AssetsTest, ATextureOutlivesItsLastHolderOnlyBriefly) {
  Sprite held = Assets::LoadSprite("Set[dot]");
  // A weak pointer, since a shared one would itself keep the texture alive.
  const std::weak_ptr<Texture> texture = held->texture;
  RunSeconds(10);
  held.reset();
  RunSeconds(1);
  // One second after the release the texture is still there, and the row, from the same sheet,
  // finds it again. This sprite is gone after the statement, so the next ten seconds pass without
  // a holder.
  EXPECT_EQ(Assets::LoadSprite("Set[row]")->texture, texture.lock());
  RunSeconds(10);
  EXPECT_TRUE(texture.expired());
}

TEST_F(AssetsTest, AnUnreadableCatalogueIsNamed) {
  // The catalogue is read when an engine is built, so each attempt builds a new one over the
  // changed folder.
  const auto open = [&] { engine.emplace(EngineOptions{.assetDirectory = Output()}); };
  checkout.Write("baked/catalogue.json", R"([{"address": "Half"}])");
  EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("catalogue.json is damaged")));
  std::filesystem::remove_all(Output());
  EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("catalogue.json"), HasSubstr("run make"))));
}

}  // namespace
}  // namespace pellor
