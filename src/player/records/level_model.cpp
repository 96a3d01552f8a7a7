#include "player/records/level_model.h"

#include "engine/core/random.h"
#include "framework/constant.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {
namespace {

constexpr int kFirstReplayedLevel = 121;

}  // namespace

int LevelModel::RealLevel(int levelNum) const {
  if (levelNum == 0) levelNum = Data.Level;
  // A generator of its own, so that the wheel's and the gifts' draws do not repeat.
  return levelNum <= TotalLevelNum ? levelNum : Random(levelNum).Range(kFirstReplayedLevel, TotalLevelNum + 1);
}

bool LevelModel::IsUseRecordLevelData() const {
  return GameManager::Firebase->GetBool(Constant::RemoteConfig::If_Use_Record_Level_Data,
                                        RemoteDefault::If_Use_Record_Level_Data);
}

}  // namespace pellor
