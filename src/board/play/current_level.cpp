/*
 * Looks up the level in play in the player's data and the level table, for its difficulty, title
 * style and analytics.
 */
#include "board/play/current_level.h"

#include <array>

#include "board/tables/level_tables.h"
#include "framework/game_manager.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

int CurrentLevel::Difficulty() { return DTLevelUtil::GetLevelHard(GameManager::PlayerData->RealLevel()); }

MaterialPresetName CurrentLevel::TitlePreset() {
  using enum MaterialPresetName;
  // The difficulty indexes the array unchecked, so it must be 0, 1 or 2.
  return std::array{LevelNormal, LevelHard, LevelSurpHard}[Difficulty()];
}

void CurrentLevel::Record(std::string_view event) {
  GameManager::Firebase->RecordMessageByEvent(event, {{"Level", GameManager::PlayerData->NowLevel()}});
}

}  // namespace pellor
