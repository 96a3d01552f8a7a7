#include <fstream>

#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "player/items/total_item_data.h"
#include "player/records/level_model.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

namespace fs = std::filesystem;

/// What a disk, a kill or a careless copy can do to a saved game while the game is closed.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
  /// Part of the error that says so.
  const char* error;
};

std::string Bytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void FlipBitInSchema(const fs::path& file) {
  std::string bytes = Bytes(file);
  // "KEY" becomes "KAY".
  bytes[bytes.find("KEY") + 1] ^= 'E' ^ 'A';
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// From the page that holds the level on, which in a long-played game is the last.
void CutEnd(const fs::path& file) {
  constexpr size_t kPage = 4096;
  const size_t level = Bytes(file).find(R"("Level": 33)");
  ASSERT_GE(level, kPage);
  fs::resize_file(file, level / kPage * kPage);
}

const Damage kDamages[] = {
    {"Emptied", [](const fs::path& file) { fs::resize_file(file, 0); }, "it holds nothing"},
    {"EndCutOff", CutEnd, "The last good copy is restored"},
    {"SchemaBitFlipped", FlipBitInSchema, "The last good copy is restored"},
    {"OneRecordUnreadable",
     [](const fs::path& file) {
       Database(file).Run("UPDATE preferences SET value = '{\"Level\": 3' WHERE key = 'Player.LevelModelData'");
     },
     "the last good copy's record is used"},
};

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, ComesBackAtItsLastGoodLevel) {
  ExpectError(GetParam().error);
  GoHome();
  LevelModel::Instance().SetLevelNum(33);
  GameManager::PlayerData->AddItemNum(TotalItemData::Coin, 770);
  const int coins = GameManager::PlayerData->CoinNum();
  // A launch that reads the game without fault keeps it as the last good copy.
  driver.Restart();
  GoHome();

  std::vector<std::string> saved;
  driver.Restart([&] {
    const fs::path file = profile.Path() / "preferences.db";
    Database(file).Run("SELECT key FROM preferences", {}, [&](Database::Row row) { saved.emplace_back(row[0]); });
    GetParam().apply(file);
  });
  GoHome();
  EXPECT_EQ(GameManager::PlayerData->NowLevel(), 33);
  EXPECT_EQ(GameManager::PlayerData->CoinNum(), coins);
  for (const std::string& key : saved) EXPECT_TRUE(Preferences::Instance().HasKey(key)) << key;
  // And it stays there at the next launch.
  driver.Restart();
  GoHome();
  EXPECT_EQ(GameManager::PlayerData->NowLevel(), 33);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellor
