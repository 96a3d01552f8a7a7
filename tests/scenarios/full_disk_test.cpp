/*
 * Fills the disk under a running game and checks that play goes on, that the unsaved progress is
 * written once there is room, and that the player hears of it once. FullDisk controls the room,
 * while OnDisk reads the file beside the running game, so memory and storage can be compared at
 * any moment.
 */
#include "support/full_disk.h"
#include "drive/autoplayer.h"
#include "framework/localization/glyphon_localize.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "player/items/total_item_data.h"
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
    // A second Preferences opened on the same file sees only what was written, not what the game
    // still holds in memory.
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
  // Proves that saves were really attempted and turned away; otherwise the unchanged file below
  // would mean little.
  EXPECT_GT(disk.Refused(), 0);
  ASSERT_EQ(GameManager::PlayerData->NowLevel(), level + 1);
  EXPECT_EQ(OnDisk("Player.LevelModelData"), savedLevel);
  const int coins = GameManager::PlayerData->CoinNum();

  disk.Empty();
  driver.Wait(1);
  // No further change is made after the disk is emptied, so the game itself must have tried again.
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

TEST_F(FullDiskGame, ThePlayerIsToldOnceThatProgressCannotBeSaved) {
  ExpectError("Saving failed and will be tried again");
  GoHome();
  int told = 0;
  bool telling = false;
  const auto watch = [&](float seconds) {
    for (int frame = 0; frame < seconds / Driver::kFrameSeconds; ++frame) {
      driver.RunFrames();
      const Node* line = driver.FindVisible("weakHintText");
      const bool now = line && line->GetComponent<GlyphonLocalize>()->Term() == "Common.Progress cannot be saved";
      // Counts only the frame in which the line appears: shown for 40 frames in a row it adds 1,
      // and it would add another only after having gone.
      told += now && !telling;
      telling = now;
    }
  };
  watch(1);
  disk.Fill();
  // Three changes, each with time to fail, give the message three chances to repeat.
  for (const int coins : {5, 6, 7}) {
    GameManager::PlayerData->AddItemNum(TotalItemData::Coin, coins);
    watch(3);
  }
  disk.Empty();
  watch(1);
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace pellor
