#pragma once

#include <functional>
#include <span>
#include <vector>

#include "board/rules/board_state.h"
#include "board/tiles/board_stage.h"
#include "board/tiles/tile_item.h"

namespace pellor {

/// A `BoardState` and the view of each of its tiles, changed together so that the two never disagree. A tile that
/// changes place gets its new parent, tint and role here; the flight there is the caller's.
class TileViews {
 public:
  /// Builds the board. Throws when the tile's layout cannot be built.
  TileViews(const BoardStage& stage, BoardState state, bool fallIn, std::function<void(TileId)> onTap);
  TileViews(const TileViews&) = delete;
  TileViews& operator=(const TileViews&) = delete;

  const BoardState& State() const { return state; }
  const BoardStage& Stage() const { return stage; }
  /// Empty once the tile has vanished.
  const Ref<TileItem>& View(TileId tile) const { return views[tile]; }
  Node* NodeOf(TileId tile) const { return views[tile]->GetNode(); }

  void MoveToRack(TileId tile);
  void MoveToHoldingRow(TileId tile, int column);
  /// Frees a tile from those above and below it, and draws it over them.
  void Lift(TileId tile);
  void Rearrange(std::span<const TileId> order);
  /// The views of the first three rack tiles of a kind, which are now the caller's to destroy. None with fewer.
  std::vector<TileItem*> TakeMatch(int kind);
  void AddExtraSlot() { state.AddExtraSlot(); }

  void ChangeAllTileIcon();
  /// Returns everything on the stage to its pool.
  static void Clear(const BoardStage& stage);

 private:
  TileItemData DataOf(TileId tile) const;
  Action TapOf(TileId tile) const;
  void Uncover(std::span<const TileId> tiles);

  const BoardStage& stage;
  BoardState state;
  std::function<void(TileId)> onTap;
  std::vector<Ref<TileItem>> views;
};

}  // namespace pellor
