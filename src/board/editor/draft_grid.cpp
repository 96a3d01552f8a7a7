/*
 * Keeps one view per tile, in one container per layer, in step with the layout it is given. Show
 * makes or updates the views the layout needs, then sets which layers are seen and answer the
 * mouse, and destroys views whose tiles have gone. The mouse handlers only emit a cell: nothing
 * here edits the layout, so a press shows once the layout has been changed and Show called again.
 */
#include "board/editor/draft_grid.h"

#include "board/rules/geometry.h"
#include "board/tiles/tile_sprites.h"
#include "engine/layout/binder.h"
#include "engine/ui/picture.h"

namespace pellor {

PELLOR_COMPONENT(DraftGrid);

namespace {

constexpr float kCellStep = 60;
// The distance from the centre to the outermost cells: column 0 lies at -kReach and column 2 *
// kGridCentre at +kReach.
constexpr float kReach = kGridCentre * kCellStep;

Color Grey(float brightness) { return {brightness, brightness, brightness, 1}; }

// A layer above the current one gives a negative number and so the darkest grey, but Show keeps it
// hidden.
Color TintAt(int layersBelow) { return Grey(layersBelow == 0 ? 1 : layersBelow == 1 ? 0.6f : 0.3f); }

/// A tile just laid below the current layer, as the column brush does, stays a middle grey until the layers are
/// browsed again.
Color FreshTint(bool onCurrentLayer) { return onCurrentLayer ? Grey(1) : Grey(0.4f); }

/// The tile's body and the picture on it.
void Tint(VantorOnPointEvent& view, Color color) {
  view.SetColor(color);
  view.GetNode()->GetGraphic()->color = color;
}

}  // namespace

void DraftGrid::Bind(Binder& bind) {
  BIND(TileMap_Point, AllTileMap, cellTemplate);
  TileMap_Point->OnLeftMouseEvent.Add(this, [this](Vec2 point) { onGroundPressed.Emit(CellNearest(point)); });
}

// Clamping first sends a press outside the board to the nearest edge cell. Rows count downwards
// while y grows upwards, hence the minus. A press 130 units right of the left edge gives 130 / 60
// = 2.17, column 2; at 160 it is 2.67, column 3.
int DraftGrid::CellNearest(Vec2 canvasPoint) const {
  const Vec2 local = glm::clamp(AllTileMap->CanvasToLocal(canvasPoint), -kReach, kReach);
  return CellAt(std::lround((kReach + local.x) / kCellStep), std::lround((kReach - local.y) / kCellStep));
}

// Places the view by the reverse of CellNearest: column 2 lies at 120 - kReach. The handlers hold
// the cell number, so a view stays with its cell, and a changed tile only gets a new sprite.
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

void DraftGrid::Show(const LayerMap& layers, int currentLayer, bool settle) {
  for (const auto& [layer, cells] : layers) {
    LayerView& shown = recordSetTileMap[layer];
    if (!shown.container) shown.container = AllTileMap->CreateChild(std::to_string(layer));
    for (const auto& [cell, code] : cells) {
      CellView& view = shown.cells[cell];
      // Worked out before the view and code are filled in, as afterwards no tile would look new.
      const bool fresh = !view.view || view.code != code;
      if (!view.view) view.view = MakeCellView(shown.container.Get(), cell);
      view.code = code;
      view.view->SetSprite(PellorUtil::GetTileSprite(code));
      if (settle) {
        Tint(*view.view, TintAt(currentLayer - layer));
      } else if (fresh) {
        Tint(*view.view, FreshTint(layer == currentLayer));
      }
    }
  }
  for (auto& [layer, shown] : recordSetTileMap) {
    // The map runs from the lowest layer up, so moving each container to the end in turn leaves
    // them in layer order, even if a lower one was made later.
    shown.container->SetAsLastSibling();
    shown.container->SetActive(layer <= currentLayer);
    shown.container->ignoresTouches = layer != currentLayer;
    // The view is destroyed before its entry goes, since the entry holds the reference to it. An
    // emptied layer keeps its container for later tiles.
    std::erase_if(shown.cells, [&, layer = layer](const auto& entry) {
      const auto& [cell, view] = entry;
      if (layers.Holds(layer, cell)) return false;
      if (view.view) view.view->GetNode()->Destroy();
      return true;
    });
  }
}

}  // namespace pellor
