#pragma once

#include <optional>
#include <span>

#include "board/play/pellor_panel_data.h"
#include "board/play/rack_flights.h"
#include "board/play/touch_gate.h"

namespace pellor {

/// One try at a level: taps move tiles into the rack, three alike vanish, and it ends in a win or a full rack. Whatever
/// it owns as an `Object` ends with it.
class Attempt final : public Object {
 public:
  Attempt(const BoardStage& stage, Node* touchArea, PellorPanelData record, Random random, bool fallIn);

  const BoardState& State() const { return tiles.State(); }
  bool IsWon() const { return isWon; }

  /// Takes a tile from the board or the holding row into the rack, unless that is full.
  void TileHandle(TileId tile, bool isHaveAnim = true);
  /// Takes them all, full rack or not, and only then asks whether the level is lost.
  void PullIntoRack(std::span<const TileId> pulled);
  /// Forcing skips the test of the board.
  void CheckWin(bool isForce = false);
  void CheckLose(bool isForce = false);

  PellorPanelData data;
  Random random;
  TouchGate gate;
  TileViews tiles;

  /// Tiles have come to the rack or left it, it has grown, or a shuffle has changed what can reach it.
  Signal<> onRackChanged;
  /// With the number of tiles that entered the rack since the last one.
  Signal<int> onMatch;
  Signal<> onTileVanished, onWon, onLost;

 private:
  void SetTileBtnEvent(TileId tile);
  void EnterRack(TileId tile, bool isHaveAnim);
  void RecordChooseTileMove(std::optional<TileId> tapped, bool isHaveAnim);
  void Match(int kind);

  RackFlights flights{tiles};
  bool isWon = false;
};

}  // namespace pellor
