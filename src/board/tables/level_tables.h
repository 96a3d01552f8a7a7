#pragma once

#include <string>
#include <vector>

#include "framework/data/table_fields.h"

/// The mode of each level, and what a mode means: its reward and its difficulty. Level numbers here are those of the
/// files, as `RealLevel` gives them.
namespace pellor {

struct LevelItemData {
  int LevelID = 0;
  int ModeID = 0;
  std::string Column2, Column3, Column4;
  TABLE_FIELDS(LevelID, ModeID, Column2, Column3, Column4)
};

struct DTLevelID {
  /// 1 for a level without a row.
  int GetLevelModelType(int level) const;

  std::vector<LevelItemData> LevelItemDatas;
  TABLE_FIELDS(LevelItemDatas)
};

struct LevelType {
  int ModeID = 1;
  int StarNum = 1;
  int CoinNum = 0;
  /// 1 offers to multiply the coins by `CoinsTimesNum` for an ad.
  int ADButton = 0;
  int CoinsTimesNum = 1;
  TABLE_FIELDS(ModeID, StarNum, CoinNum, ADButton, CoinsTimesNum)
};

struct DTLevelTypeID {
  /// A mode without a row takes that of mode 1.
  LevelType GetLevelTypeData(int type) const;

  std::vector<LevelType> LevelTypes;
  TABLE_FIELDS(LevelTypes)
};

namespace DTLevelUtil {

LevelType GetLevelType(int levelNum);
/// 0 is normal, 1 hard and 2 super hard.
int GetLevelHard(int levelNum);
/// Keys of the atlas "UICommon".
std::string GetSkillBGImageName(int levelNum);
std::string GetAddOneStepImageName(int levelNum);

}  // namespace DTLevelUtil
}  // namespace pellor
