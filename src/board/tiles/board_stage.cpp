/*
 * Turns the anchors laid out on a screen into positions local to the parent that holds the tiles.
 */
#include "board/tiles/board_stage.h"

#include "board/rules/holding_row.h"
#include "engine/layout/binder.h"

namespace pellor {

void BoardStage::Bind(Binder& bind) {
  BIND(PellorParent, BackParent, ChooseParent, PellorPositions, BackTileTrans);
  if (PellorPositions.size() < 2) bind.Fail("a rack needs two PellorPositions");
  if (BackTileTrans.size() != kHoldingColumns) bind.Fail("each column of the holding row needs one BackTileTrans");
}

Vec2 BoardStage::GetChoosePos(int index) const {
  const Vec2 first = PellorPositions[0]->CanvasPosition();
  // The first two anchors set the spacing and later ones are not read: index 3 lies three gaps
  // from the first.
  return ChooseParent->CanvasToLocal(Lerp(first, PellorPositions[1]->CanvasPosition(), static_cast<float>(index)));
}

Vec2 BoardStage::GetBackPos(int column) const {
  return BackParent->CanvasToLocal(BackTileTrans[column]->CanvasPosition());
}

}  // namespace pellor
