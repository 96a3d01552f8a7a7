#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/layer_map.h"
#include "engine/core/math.h"

/// A level as its file describes it, and the choice of that file.
namespace pellor {

enum class TileLevelHardType { Normal, Hard, Heroic };

inline constexpr std::string_view kDefaultLevelFolder = "Level";

/// Where level files come from.
struct LevelSource {
  /// The remote value "Use_Level_Type_Index": 0, 1 or 2 picks the set of the first fifty levels.
  int typeIndex = 0;
  /// The preference "RecordLevelPathName".
  std::string recordedFolder;
  /// The text at an address of the asset catalogue, or none.
  std::function<std::optional<std::string>(const std::string& address)> read;
};

struct Pellor_LevelData {
  LayerMap AllLayerTileDict;
  /// Kinds that the deal must use.
  std::vector<int> TileItemArray;
  /// The least number of kinds dealt.
  int TotalItemNum = 0;
  /// What centres the board, in cells, y down. Worked out from the cells, like `Scale`.
  Vec2 MoveVect{0};
  int TileTotalNum = 0;
  pellor::TileLevelHardType TileLevelHardType = pellor::TileLevelHardType::Normal;
  float Scale = 1;
  DirectionMap MapMoveDIct;

  /// None when the level has no file, or one that cannot be read.
  static std::optional<Pellor_LevelData> GetPellorLevelTypeData(int levelNum, const LevelSource& source);
  /// Parses a level and centres it. Logs an error and answers none when the text is not a level.
  static std::optional<Pellor_LevelData> FromJson(std::string_view text);
  static Vec2 GetMoveVect(const LayerMap& layers, float& scale);

  /// The text of the level's file, on one line.
  std::string ToJson() const;
  int TotalCount() const { return AllLayerTileDict.CellCount(); }

  /// Where the parent of the board's tiles stands, from `kBoardOrigin`.
  Vec2 BoardOffset() const;
  /// Its scale. Small boards are enlarged only with the remote flag "If_Use_ChangeSize_ByMove".
  float BoardScale(bool enlargeSmallBoards) const;
};

}  // namespace pellor
