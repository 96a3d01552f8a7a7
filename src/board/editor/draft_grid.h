#pragma once

#include <map>

#include "board/rules/layer_map.h"
#include "widgets/effects/vantor_on_point_event.h"

namespace pellor {

/// The editor's drawing board: shows a layout up to one layer, and reports which cell the mouse paints or rubs out.
class DraftGrid final : public Component {
 public:
  /// Only the tiles of `currentLayer` are bright and answer the mouse. `settle` shades every layer by its depth;
  /// otherwise only the tiles new since the last call are shaded.
  void Show(const LayerMap& layers, int currentLayer, bool settle);

  /// Each with the cell: the left button on empty ground, the left on a tile, and the right on a tile.
  Signal<int> onGroundPressed, onTilePressed, onTileErased;

 private:
  struct CellView {
    Ref<VantorOnPointEvent> view;
    int code = 0;
  };
  struct LayerView {
    Ref<Node> container;
    std::map<int, CellView> cells;
  };

  void Bind(Binder& bind) override;
  int CellNearest(Vec2 canvasPoint) const;
  VantorOnPointEvent* MakeCellView(Node* container, int cell);

  Ref<VantorOnPointEvent> TileMap_Point;
  Ref<Node> AllTileMap, cellTemplate;
  std::map<int, LayerView> recordSetTileMap;
};

}  // namespace pellor
