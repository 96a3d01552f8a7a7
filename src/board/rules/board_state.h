#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/rules/holding_row.h"
#include "board/rules/layer_map.h"
#include "board/rules/rack.h"
#include "engine/core/math.h"

namespace pellor {

/// Where every tile of one attempt is: on the board, in the holding row, in the rack or gone. A screen keeps one view
/// for each `TileId` and shows what this says.
class BoardState {
 public:
  /// A place on the board. A shuffle moves tiles between slots; the slots never change.
  struct Slot {
    int layer;
    int cell;
    TileMoveDirectionType direction;
    /// Within the board, the shift of its pile included.
    Vec2 position;
  };

  BoardState() = default;
  /// From a level whose kinds have been dealt.
  explicit BoardState(const LayerMap& layers, const DirectionMap& directions = {});

  int TotalCount() const { return static_cast<int>(tiles.size()); }
  int KindOf(TileId tile) const { return tiles[tile].kind; }
  /// None once the tile has vanished.
  std::optional<PellorPosType> PlaceOf(TileId tile) const;
  /// Null when the tile has left the board.
  const Slot* SlotOf(TileId tile) const;
  bool IsCovered(TileId tile) const;

  /// In board order, which is also the order they are drawn in: layer by layer, cells ascending.
  std::vector<TileId> BoardTiles() const;
  std::vector<TileId> UncoveredTiles() const;
  int BoardCount() const;
  const Rack& GetRack() const { return rack; }
  const HoldingRow& GetHoldingRow() const { return holding; }
  /// The tiles still to be matched.
  int Remaining() const { return BoardCount() + holding.Size() + rack.Used(); }
  bool IsCleared() const { return Remaining() == 0 && rack.Size() == 0; }

  /// Takes a tile from the board, covered or not, or from the holding row. Whether the rack has room is the caller's
  /// to ask. Answers the tiles that this uncovers.
  std::vector<TileId> MoveToRack(TileId tile);
  /// Takes a tile from the rack or the board. Answers the tiles that this uncovers.
  std::vector<TileId> MoveToHoldingRow(TileId tile, int column);
  /// Leaves a tile on the board, but neither covering nor covered, as the magnet does. Answers the tiles uncovered
  /// beneath it.
  std::vector<TileId> Lift(TileId tile);
  /// Makes the first three rack tiles of a kind vanish and answers them; nothing when there are fewer.
  std::vector<TileId> TakeMatch(int kind) { return rack.TakeMatch(kind); }
  /// Puts the board's tiles into the same slots in a new order: afterwards `BoardTiles` answers `order`.
  void Rearrange(std::span<const TileId> order);
  void AddExtraSlot() { rack.places = kRackPlacesWithExtraSlot; }

 private:
  struct Tile {
    int kind;
    std::optional<int> site;
  };
  struct Site {
    Slot slot;
    std::optional<TileId> tile;
    /// The overlapping sites that still hold a tile.
    std::vector<int> below, above;
  };

  std::vector<TileId> Withdraw(TileId tile);

  std::vector<Tile> tiles;
  std::vector<Site> sites;
  Rack rack;
  HoldingRow holding;
};

}  // namespace pellor
