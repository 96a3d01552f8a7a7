#pragma once

#include <string>
#include <vector>

#include "framework/data/table_fields.h"

/// The tile skins, with their prices and the order they are shown in.
namespace pellor {

struct TileData {
  int ID = 0;
  std::string TileName;
  int TileUnlockLevel = 0;
  int TilePrice = 0;
  int TileSort = 0;
  TABLE_FIELDS(ID, TileName, TileUnlockLevel, TilePrice, TileSort)
};

struct DTTileID {
  /// The skins in display order.
  const std::vector<TileData>& TileDataDict() const { return TileDatas; }
  /// Null for an id that is not in the table.
  const TileData* GetData(int id) const;
  /// Whether the skin is free, and so everyone's from the start.
  bool IsOwn(int id) const;
  static int TileEqual(const TileData& a, const TileData& b) { return a.TileSort - b.TileSort; }

  /// Sorts the rows, and throws when an id is repeated.
  void ReadFields(const Json& json);

  std::vector<TileData> TileDatas;
};

}  // namespace pellor
