#pragma once

#include <optional>

#include "board/rules/level_data.h"
#include "engine/core/random.h"

namespace pellor {

/// The folder that the preferences name for level files.
std::string RecordedLevelFolder();
/// A level file from the asset catalogue, in the set that remote configuration and the preferences choose.
std::optional<Pellor_LevelData> LoadLevel(int fileNumber);
/// A generator for one attempt at a level.
Random MakeBoardRandom();

/// The record of one attempt at a level. Nothing of it is saved.
struct PellorPanelData {
  /// For the player's current level, with its kinds dealt. Logs an error and answers none when it cannot be played.
  static std::optional<PellorPanelData> InitData(Random& random);

  int LevelNum = 1;
  Pellor_LevelData PellorData;
  DirectionMap RecordRandomMoveDict;
  bool IsUseAddSkill = false;
  /// The offer of a prop for an ad has been taken.
  bool IsWatchDaliyAds = false;
  bool IsHaveContinue = false;
  /// Tiles that entered the rack since the last match.
  int ClickTileCount = 0;
  /// Matches since the start, or since the last loss.
  int CombCount = 0;
};

}  // namespace pellor
