/*
 * Applies each move to the rules' state first and then brings the views into line with it. The
 * state answers which tiles a move has uncovered, and those are brightened. `views` is indexed by
 * tile id, and an entry is empty when its tile has no view here.
 */
#include "board/tiles/tile_views.h"

#include "board/tiles/effects.h"

namespace pellor {

// `views` is sized from `state`, not from `board`, which has been moved from by then.
TileViews::TileViews(const BoardStage& stage, BoardState board, bool fallIn, std::function<void(TileId)> onTap)
    : stage(stage), state(std::move(board)), onTap(std::move(onTap)), views(state.TotalCount()) {
  for (const TileId tile : state.BoardTiles()) {
    views[tile] = TileItem::SpawnTile(stage.PellorParent.Get());
    views[tile]->InitByAnim(DataOf(tile), state.IsCovered(tile), TapOf(tile), state.SlotOf(tile)->position, fallIn);
  }
}

TileItemData TileViews::DataOf(TileId tile) const {
  const BoardState::Slot* slot = state.SlotOf(tile);
  if (!slot) return {.TileID = state.KindOf(tile)};
  return {slot->layer, slot->cell, state.KindOf(tile), slot->direction};
}

Action TileViews::TapOf(TileId tile) const {
  // Holds `this`, so the object must stay in place and outlive the taps of its tiles.
  return [this, tile] { onTap(tile); };
}

void TileViews::Uncover(std::span<const TileId> tiles) {
  for (const TileId tile : tiles) views[tile]->SetColor(false);
}

void TileViews::MoveToRack(TileId tile) {
  Uncover(state.MoveToRack(tile));
  // `DataOf` reads the state, so the move must come first. The empty action ends the tile's taps.
  views[tile]->Init(DataOf(tile), false, {});
  NodeOf(tile)->SetParent(stage.ChooseParent.Get(), true);
}

void TileViews::MoveToHoldingRow(TileId tile, int column) {
  Uncover(state.MoveToHoldingRow(tile, column));
  // Unlike in the rack, the tile can still be tapped here.
  views[tile]->Init(DataOf(tile), false, TapOf(tile));
  NodeOf(tile)->SetParent(stage.BackParent.Get(), true);
}

void TileViews::Lift(TileId tile) {
  Uncover(state.Lift(tile));
  // The lifted tile may have been covered itself, and `Uncover` is only given what the state
  // lists.
  views[tile]->SetColor(false);
  NodeOf(tile)->SetAsLastSibling();
}

void TileViews::Rearrange(std::span<const TileId> order) {
  state.Rearrange(order);
  for (const TileId tile : order) {
    views[tile]->Init(DataOf(tile), state.IsCovered(tile), TapOf(tile));
    // Each tile goes on top of the one before, so the last in `order` is drawn over the rest.
    NodeOf(tile)->SetAsLastSibling();
  }
}

std::vector<TileItem*> TileViews::TakeMatch(int kind) {
  std::vector<TileItem*> match;
  // Empties the entry as it hands the view over, so that a later change of skin passes it by.
  for (const TileId tile : state.TakeMatch(kind)) match.push_back(std::exchange(views[tile], nullptr).Get());
  return match;
}

void TileViews::ChangeAllTileIcon() {
  for (const Ref<TileItem>& view : views) {
    if (view) view->SetImage();
  }
}

void TileViews::Clear(const BoardStage& stage) {
  for (const Ref<Node>& parent : {stage.PellorParent, stage.BackParent, stage.ChooseParent}) {
    // Searches the stage rather than `views`, and so also finds matched tiles that are still
    // vanishing. Tiles go first because `RecycleEffects` takes whatever children remain for
    // effects.
    for (TileItem* tile : parent->GetComponentsInChildren<TileItem>(Search::IncludeInactive)) tile->UnSpawnTile();
    RecycleEffects(parent.Get());
  }
}

}  // namespace pellor
