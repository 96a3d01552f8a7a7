#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pellor {

/// The places on a screen where tiles stand.
struct BoardStage {
  void Bind(Binder& bind);
  /// Where a place of the rack lies in `ChooseParent`. The row goes on past its last anchor.
  Vec2 GetChoosePos(int index) const;
  /// Where a column of the holding row lies in `BackParent`.
  Vec2 GetBackPos(int column) const;

  /// The parents of the tiles on the board, in the holding row and in the rack.
  Ref<Node> PellorParent, BackParent, ChooseParent;
  std::vector<Ref<Node>> PellorPositions, BackTileTrans;
};

}  // namespace pellor
