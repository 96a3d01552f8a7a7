/*
 * Carries out the rules of one attempt and announces the results through signals. A tile enters
 * the rack, the rack is laid out, and a flight that completes a match calls Match, which removes
 * the tiles, looks for a win and later closes the gap. Taps must pass the gate, but TileHandle and
 * PullIntoRack do not ask it. A loss is looked for after tiles enter.
 */
#include "board/play/attempt.h"

#include "board/tiles/pellor_destroy_event_args.h"
#include "framework/events/event_component.h"
#include "framework/game_manager.h"
#include "framework/tasks/task_component.h"

namespace pellor {
namespace {

constexpr float kGapSeconds = 0.1f;

}  // namespace

// The record is moved into data first and tiles is then built from data, so data must stay
// declared before tiles in the class.
Attempt::Attempt(const BoardStage& stage, Node* touchArea, PellorPanelData record, Random random, bool fallIn)
    : data(std::move(record)),
      random(random),
      gate(touchArea),
      tiles(stage, BoardState(data.PellorData.AllLayerTileDict, data.RecordRandomMoveDict), fallIn,
            [this](TileId tile) { SetTileBtnEvent(tile); }) {}

void Attempt::SetTileBtnEvent(TileId tile) {
  if (gate.Admits()) TileHandle(tile);
}

void Attempt::TileHandle(TileId tile, bool isHaveAnim) {
  if (State().GetRack().IsFull()) return;
  EnterRack(tile, isHaveAnim);
  CheckLose();
}

// All of the magnet's tiles are in before the loss check: one at a time, the first could fill the rack with the triple
// that it completes still on its way.
void Attempt::PullIntoRack(std::span<const TileId> pulled) {
  for (const TileId tile : pulled) EnterRack(tile, true);
  CheckLose();
}

void Attempt::EnterRack(TileId tile, bool isHaveAnim) {
  const std::optional<PellorPosType> place = State().PlaceOf(tile);
  // A tile that has no place, or is in the rack already, is ignored, so a repeated tap is not
  // counted twice.
  if (!place || place == PellorPosType::Choose) return;
  tiles.MoveToRack(tile);
  ++data.ClickTileCount;
  onRackChanged.Emit();
  RecordChooseTileMove(tile, isHaveAnim);
}

void Attempt::RecordChooseTileMove(std::optional<TileId> tapped, bool isHaveAnim) {
  using enum RackFlights::Style;
  for (const Rack::Move& move : State().GetRack().LayOut(tapped)) {
    // A match made on the spot takes tiles that are further down the list.
    if (!tiles.View(move.tile)) continue;
    const Action match = Guarded(this, [this, kind = State().KindOf(move.tile)] { Match(kind); });
    // When no tile was tapped, none equals the empty optional, so all animated moves are shifts.
    const RackFlights::Style style = !isHaveAnim ? Instant : move.tile == tapped ? Arriving : Shifting;
    flights.TilePosMove(move, style, move.completesMatch ? match : Action());
  }
}

void Attempt::Match(int kind) {
  if (const std::vector<TileItem*> match = tiles.TakeMatch(kind); !match.empty()) {
    GameManager::Task->AddTargetCollection(TaskTarget::MatchTiles, 1);
    GameManager::Event->FireNow(PellorDestroyEventArgs{});
    ++data.CombCount;
    // Hands over the count and restarts it: five tiles since the last match send 5, and the next
    // count begins at 0.
    onMatch.Emit(std::exchange(data.ClickTileCount, 0));
    for (TileItem* tile : match) {
      tile->DestroyTile(tile == match.back(), Guarded(this, [this] { onTileVanished.Emit(); }));
    }
  }
  CheckWin();
  Delay(this, kGapSeconds, [this] { RecordChooseTileMove(std::nullopt, true); });
}

void Attempt::CheckWin(bool isForce) {
  if (isWon || !(isForce || State().IsCleared())) return;
  // Set before the signal, so a listener that checks again cannot announce a second win.
  isWon = true;
  onWon.Emit();
}

void Attempt::CheckLose(bool isForce) {
  // No flag is kept for a loss, so an attempt that goes on after one can lose again.
  if (isWon || !(isForce || State().GetRack().IsFull())) return;
  data.CombCount = 0;
  onLost.Emit();
}

}  // namespace pellor
