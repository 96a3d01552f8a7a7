#pragma once

#include <string_view>
#include <vector>

#include "framework/data/table_fields.h"

/// What objectives there are.
namespace pellor {

/// The names are part of the saved counters' keys and of the icons' addresses.
enum class ObjectiveType : uint8_t {
  None,
  Change_Avatar,
  Set_Name,
  Pass_Levels,
  Clear_Tiles,
  Use_ExtraSlot,
  Use_Undo,
  Use_Crane,
  Use_Magnet,
  Use_Shuffle,
  Continuous_Login,
  Accumulated_Login,
  Unlock_Scenes,
  Unlock_SceneSet,
  Unlock_TileSets,
  SyncGameProgress,
  LogIntoTheGame,
};

/// It takes the target number as its parameter. Empty for `None`.
std::string_view GetTitleTerm(ObjectiveType type);
std::string GetObjectiveIconAddress(ObjectiveType type);

struct ObjectiveData {
  int ID = 0;
  ObjectiveType Type = ObjectiveType::None;
  int TargetNum = 0;
  int RewardType = 0;
  int RewardNum = 0;
  /// The all-time objective to be claimed first, or 0.
  int PreObjective = 0;
  /// The daily group, from 1.
  int TypeId = 0;

  TABLE_FIELDS(ID, Type, TargetNum, RewardType, RewardNum, PreObjective, TypeId)
};

struct ObjectiveTable {
  /// Null for an unknown id.
  const ObjectiveData* GetData(int id) const;

  std::vector<ObjectiveData> ObjectiveDatas;

  TABLE_FIELDS(ObjectiveDatas)
};

struct DTAllTimeObjective : ObjectiveTable {};
struct DTDailyObjective : ObjectiveTable {};

}  // namespace pellor
