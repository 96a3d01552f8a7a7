#pragma once

#include <algorithm>
#include <span>

#include "player/data/base_model.h"

namespace pellor {

enum class BGType { Tile, BG };

struct BGModelData {
  int MapBGImage = 1;
  int BGImageID = 1;
  int TileIconID = 1;
  bool IsChooseTileID = false;
  /// Beyond the free ones, in the order they were acquired.
  std::vector<int> HaveBuyTileIDs;
  std::vector<int> HaveBuyBGIDs;

  SAVED_MEMBERS(MapBGImage, BGImageID, TileIconID, IsChooseTileID, HaveBuyTileIDs, HaveBuyBGIDs)
};

/// The backgrounds and tile skins that the player owns and has chosen.
class BGModel final : public BaseModel<BGModel, BGModelData> {
 public:
  int GetTileId() const { return Data.TileIconID; }
  /// Both are false when that one was chosen already.
  bool SetBGImageID(int id) { return Change(Data.BGImageID, id); }
  bool SetTileIconID(int id) {
    Data.IsChooseTileID |= id != Data.TileIconID;
    return Change(Data.TileIconID, id);
  }

  void BuyBGID(int id) { Acquire(Data.HaveBuyBGIDs, id); }
  void BuyTileID(int id) { Acquire(Data.HaveBuyTileIDs, id); }
  bool IsOwnBGID(int id) const { return std::ranges::count(Data.HaveBuyBGIDs, id) > 0; }
  bool IsOwnBGID(std::span<const int> ids) const {
    return std::ranges::all_of(ids, [this](int id) { return IsOwnBGID(id); });
  }
  bool IsOwnTileID(int id) const { return std::ranges::count(Data.HaveBuyTileIDs, id) > 0; }

 private:
  void Acquire(std::vector<int>& owned, int id) {
    owned.push_back(id);
    SaveToLocal();
  }
};

}  // namespace pellor
