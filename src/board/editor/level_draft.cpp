/*
 * Edits a level's layout in memory, by layer and cell, and keeps the list of tile kinds that goes
 * with it. Placing in a column and mirroring share one test: a position is free if neither the
 * cell nor the cells linked to it hold a tile on that layer. Place and Remove leave the list of
 * kinds alone, so RefreshRequiredKinds has to run after them for it to take in new tiles.
 */
#include "board/editor/level_draft.h"

#include <algorithm>

#include "board/rules/geometry.h"

namespace pellor {

LevelDraft LevelDraft::Blank(int levelNum) {
  LevelDraft draft;
  // Level 20 starts out as hard, level 21 as normal.
  draft.level.TileLevelHardType = levelNum % 10 == 0 ? TileLevelHardType::Hard : TileLevelHardType::Normal;
  return draft;
}

// The cell's own tile does not count against it, so a tile can be replaced where it stands.
bool LevelDraft::IsCanAddTile(int layer, int cell) const {
  return std::ranges::none_of(PellorUtil::GetLinkTileIndex(cell),
                              [&](int other) { return other != cell && level.AllLayerTileDict.Holds(layer, other); });
}

bool LevelDraft::IsContainMapIndex(int layer, int cell) const {
  return level.AllLayerTileDict.Holds(layer, cell) || !IsCanAddTile(layer, cell);
}

// The tile on the given layer is laid without a check, over any already there. Column mode then
// fills downwards until a layer is taken or blocked: from layer 4 with layer 2 blocked, it fills 4
// and 3. In Single mode a random code also replaces the tiles directly below, down to the first
// gap.
void LevelDraft::Place(int layer, int cell, int code, PlacementMode mode) {
  LayerMap& layers = level.AllLayerTileDict;
  layers[layer][cell] = code;
  if (mode == PlacementMode::Column) {
    while (layer > 1 && !IsContainMapIndex(--layer, cell)) layers[layer][cell] = code;
  }
  while (IsRandomCode(code) && layer > 1 && layers.Holds(--layer, cell)) layers[layer][cell] = code;
}

// Outside Single mode this goes on down to the first layer without a tile at the cell, so tiles
// below a gap stay.
void LevelDraft::Remove(int layer, int cell, PlacementMode mode) {
  for (; level.AllLayerTileDict.Holds(layer, cell); --layer) {
    level.AllLayerTileDict[layer].erase(cell);
    if (mode == PlacementMode::Single) return;
  }
}

void LevelDraft::Mirror(int layer, bool isUpDown) {
  // Additions go to a copy, so that the loop does not change the map it is walking. The original
  // tiles stay, and a mirrored position that is taken or blocked is passed over.
  CellMap mirrored = level.AllLayerTileDict[layer];
  for (const auto& [cell, code] : level.AllLayerTileDict[layer]) {
    // Reflects about the centre: a column three to its right, c + 3, goes to 2c - (c + 3) = c - 3,
    // and the centre column stays put.
    const int column = isUpDown ? ColumnOf(cell) : 2 * kGridCentre - ColumnOf(cell);
    const int row = isUpDown ? 2 * kGridCentre - RowOf(cell) : RowOf(cell);
    if (column >= 0 && row >= 0 && !IsContainMapIndex(layer, CellAt(column, row))) mirrored[CellAt(column, row)] = code;
  }
  level.AllLayerTileDict[layer] = std::move(mirrored);
}

void LevelDraft::ToggleRequiredKind(int kind) {
  // Taking out a kind that tiles still use has no lasting effect, as the refresh finds it in the
  // layout and adds it again.
  if (std::erase(level.TileItemArray, kind) == 0) level.TileItemArray.push_back(kind);
  RefreshRequiredKinds();
}

// Listed kinds keep their order and come first, then new ones from the layout, each once. With
// real kinds, a list of 5, 3 and tiles 3, 8 gives 5, 3, 8. Codes below kFirstTileKind are dropped,
// but a listed kind stays even when no tile uses it.
void LevelDraft::RefreshRequiredKinds() {
  std::vector<int> kinds;
  const auto require = [&](int code) {
    if (code >= kFirstTileKind && std::ranges::count(kinds, code) == 0) kinds.push_back(code);
  };
  std::ranges::for_each(level.TileItemArray, require);
  for (const auto& [layer, cells] : level.AllLayerTileDict) {
    std::ranges::for_each(cells, require, &CellMap::value_type::second);
  }
  level.TileItemArray = std::move(kinds);
}

// A draft without layers gives 1.
int LevelDraft::HighestLayer() const {
  int highest = 1;
  for (const auto& [layer, cells] : level.AllLayerTileDict) highest = std::max(highest, layer);
  return highest;
}

}  // namespace pellor
