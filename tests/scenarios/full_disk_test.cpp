#include "support/full_disk.h"
#include "drive/autoplayer.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "player/records/item_model.h"
#include "player/records/level_model.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

/// Comes before the game, so that its files are on the disk that fills.
struct OnADiskThatFills {
  FullDisk disk;
};

class FullDiskGame : public OnADiskThatFills, public GameTest {
 protected:
  /// What a launch would find if the game were killed now.
  std::string OnDisk(std::string_view key) const {
    return Preferences(profile.Path() / "preferences.db").GetString(key, "absent");
  }
};

TEST_F(FullDiskGame, ALevelWonWhileTheDiskIsFullIsSavedOnceThereIsRoom) {
  ExpectError("Saving failed and will be tried again");
  Autoplayer player(driver);
  player.ReturnHome();
  const int level = GameManager::PlayerData->NowLevel();
  const std::string savedLevel = OnDisk("Player.LevelModelData");

  disk.Fill();
  player.WinLevel();
  player.ReturnHome();
  EXPECT_GT(disk.Refused(), 0);
  ASSERT_EQ(GameManager::PlayerData->NowLevel(), level + 1);
  EXPECT_EQ(OnDisk("Player.LevelModelData"), savedLevel);
  const int coins = GameManager::PlayerData->CoinNum();

  disk.Empty();
  driver.Wait(1);
  EXPECT_EQ(OnDisk("Player.LevelModelData"), LevelModel::Instance().Serialize());
  EXPECT_EQ(OnDisk("Player.ItemModelData"), ItemModel::Instance().Serialize());

  driver.Restart();
  GoHome();
  EXPECT_EQ(GameManager::PlayerData->NowLevel(), level + 1);
  EXPECT_EQ(GameManager::PlayerData->CoinNum(), coins);
  // Said once for the whole time the disk was full, however many frames tried.
  EXPECT_EQ(
      std::erase_if(driver.stats.errors, [](const std::string& line) { return line.starts_with("Saving failed"); }),
      1u);
}

}  // namespace
}  // namespace pellor
