/*
 * Turns the player's current level into the record of a playable attempt. The level is read
 * through the asset catalogue, its kinds are dealt with the caller's generator, and a record comes
 * back only when both steps succeed. The folder and the type index are looked up afresh at each
 * load, so a changed setting takes effect at the next one.
 */
#include "board/play/pellor_panel_data.h"

#include "board/rules/dealing.h"
#include "board/tiles/tile_sprites.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/constant.h"
#include "framework/game_manager.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {

std::string RecordedLevelFolder() {
  const std::string folder = Preferences::Instance().GetString("RecordLevelPathName");
  return folder.empty() ? std::string(kDefaultLevelFolder) : folder;
}

std::optional<Pellor_LevelData> LoadLevel(int fileNumber) {
  const auto read = [](const std::string& address) {
    return Assets::KindOf(address) == AssetKind::Text ? Assets::ReadText(address) : std::nullopt;
  };
  const int typeIndex =
      GameManager::Firebase->GetInt(Constant::RemoteConfig::Use_Level_Type_Index, RemoteDefault::Use_Level_Type_Index);
  return Pellor_LevelData::GetPellorLevelTypeData(fileNumber, {typeIndex, RecordedLevelFolder(), read});
}

Random MakeBoardRandom() { return Random(Random::Shared().Next()); }

std::optional<PellorPanelData> PellorPanelData::InitData(Random& random) {
  PellorPanelData data;
  data.LevelNum = GameManager::PlayerData->NowLevel();
  std::optional<Pellor_LevelData> level = LoadLevel(GameManager::PlayerData->RealLevel());
  // The tests short-circuit, so dealing runs only on a level that exists and has tiles. GetNewData
  // writes into the move map as it goes, and a failure drops the whole record with it.
  if (!level || level->TotalCount() == 0 ||
      !PellorUtil::GetNewData(*level, data.RecordRandomMoveDict, PellorUtil::PellorKinds(), random)) {
    Log::Error("Level {0} cannot be played", data.LevelNum);
    return std::nullopt;
  }
  data.PellorData = std::move(*level);
  return data;
}

}  // namespace pellor
