#include "board/editor/draft_grid.h"

#include "board/rules/geometry.h"
#include "board/tiles/tile_sprites.h"
#include "engine/layout/binder.h"
#include "engine/ui/picture.h"

namespace pellor {

PELLOR_COMPONENT(DraftGrid);

namespace {

constexpr float kCellStep = 60;
constexpr float kReach = kGridCentre * kCellStep;

Color TintAt(int layersBelow) {
  const float brightness = layersBelow == 0 ? 1 : layersBelow == 1 ? 0.6f : 0.3f;
  return {brightness, brightness, brightness, 1};
}

}  // namespace

void DraftGrid::Bind(Binder& bind) {
  BIND(TileMap_Point, AllTileMap, cellTemplate);
  TileMap_Point->OnLeftMouseEvent.Add(this, [this](Vec2 point) { onGroundPressed.Emit(CellNearest(point)); });
}

int DraftGrid::CellNearest(Vec2 canvasPoint) const {
  const Vec2 local = glm::clamp(AllTileMap->CanvasToLocal(canvasPoint), -kReach, kReach);
  return CellAt(std::lround((kReach + local.x) / kCellStep), std::lround((kReach - local.y) / kCellStep));
}

VantorOnPointEvent* DraftGrid::MakeCellView(Node* container, int cell) {
  Node* made = cellTemplate->Clone(container);
  made->name = std::to_string(cell);
  made->anchoredPosition = {kCellStep * ColumnOf(cell) - kReach, kReach - kCellStep * RowOf(cell)};
  made->SetActive(true);
  VantorOnPointEvent* view = VantorOnPointEvent::Get(made);
  view->OnLeftMouseEvent.Add(this, [this, cell](Vec2) { onTilePressed.Emit(cell); });
  view->OnRightMouseEvent.Add(this, [this, cell] { onTileErased.Emit(cell); });
  return view;
}

void DraftGrid::Show(const LayerMap& layers, int currentLayer) {
  for (const auto& [layer, cells] : layers) {
    LayerView& shown = recordSetTileMap[layer];
    if (!shown.container) shown.container = AllTileMap->CreateChild(std::to_string(layer));
    for (const auto& [cell, code] : cells) {
      Ref<VantorOnPointEvent>& view = shown.cells[cell];
      if (!view) view = MakeCellView(shown.container.Get(), cell);
      view->SetSprite(PellorUtil::GetTileSprite(code));
      view->SetColor(TintAt(currentLayer - layer));
      view->GetNode()->GetGraphic()->color = TintAt(currentLayer - layer);
    }
  }
  for (const auto& [layer, shown] : recordSetTileMap) {
    shown.container->SetAsLastSibling();
    shown.container->SetActive(layer <= currentLayer);
    shown.container->ignoresTouches = layer != currentLayer;
    for (const auto& [cell, view] : shown.cells) {
      if (view && !layers.Holds(layer, cell)) view->GetNode()->Destroy();
    }
  }
}

}  // namespace pellor
