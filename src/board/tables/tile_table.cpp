#include "board/tables/tile_table.h"

#include <algorithm>
#include <stdexcept>

namespace pellor {

const TileData* DTTileID::GetData(int id) const {
  const auto row = std::ranges::find(TileDatas, id, &TileData::ID);
  return row == TileDatas.end() ? nullptr : &*row;
}

bool DTTileID::IsOwn(int id) const {
  const TileData* row = GetData(id);
  return row && row->TilePrice <= 0;
}

void DTTileID::ReadFields(const Json& json) {
  detail::ReadTableFields(json, "TileDatas", TileDatas);
  std::ranges::stable_sort(TileDatas, [](const TileData& a, const TileData& b) { return TileEqual(a, b) < 0; });
  // The skins are chosen and saved by id, so one of two rows that share an id could never be.
  detail::RefuseRepeatedIds(TileDatas);
}

}  // namespace pellor
