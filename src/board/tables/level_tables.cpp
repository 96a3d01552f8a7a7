/*
 * Turns a level number into a mode through one table and the mode into its row through another,
 * then reduces the mode to a difficulty from 0 to 2 that begins the image names.
 */
#include "board/tables/level_tables.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/data/data_table_component.h"
#include "framework/game_manager.h"

namespace pellor {
namespace {

constexpr int kNormalMode = 1;
constexpr int kHardMode = 4;
constexpr int kSuperHardMode = 5;

}  // namespace

int DTLevelID::GetLevelModelType(int level) const {
  const auto row = std::ranges::find(LevelItemDatas, level, &LevelItemData::LevelID);
  // A mode below 1 in the file counts as normal too: 0 becomes 1.
  return row == LevelItemDatas.end() ? kNormalMode : std::max(row->ModeID, kNormalMode);
}

LevelType DTLevelTypeID::GetLevelTypeData(int type) const {
  // The second pass is the fallback: a type 7 without a row gets the row of mode 1. With neither
  // row, the answer is a default `LevelType`.
  for (const int mode : {type, kNormalMode}) {
    if (const auto row = std::ranges::find(LevelTypes, mode, &LevelType::ModeID); row != LevelTypes.end()) return *row;
  }
  Log::Error("DTLevelTypeID has no row for mode {0}", kNormalMode);
  return {};
}

LevelType DTLevelUtil::GetLevelType(int levelNum) {
  const int mode = GameManager::DataTable->GetDataTable<DTLevelID>()->GetLevelModelType(levelNum);
  return GameManager::DataTable->GetDataTable<DTLevelTypeID>()->GetLevelTypeData(mode);
}

int DTLevelUtil::GetLevelHard(int levelNum) {
  // Read from the row found, so a mode 5 that has no row is rated normal.
  const int mode = GetLevelType(levelNum).ModeID;
  return mode == kSuperHardMode ? 2 : mode == kHardMode ? 1 : 0;
}

std::string DTLevelUtil::GetSkillBGImageName(int levelNum) {
  return fmt::format("{0}_SkillBG", GetLevelHard(levelNum));
}

std::string DTLevelUtil::GetAddOneStepImageName(int levelNum) {
  return fmt::format("{0}_AddOneStep", GetLevelHard(levelNum));
}

}  // namespace pellor
