#pragma once

#include "board/rules/level_data.h"

namespace pellor {

/// Whether an edit touches one cell, or the column of layers beneath it too.
enum class PlacementMode { Single = 1, Column = 2 };

/// A level as it is being laid out, and the editor's rules for changing it.
struct LevelDraft {
  /// An empty level, which is hard when its number is a multiple of ten.
  static LevelDraft Blank(int levelNum);

  /// Whether none of the cell's eight neighbours holds a tile.
  bool IsCanAddTile(int layer, int cell) const;
  /// Whether the cell or one of its neighbours holds a tile.
  bool IsContainMapIndex(int layer, int cell) const;
  /// A random code also runs down the pile beneath, so that a pile leans one way.
  void Place(int layer, int cell, int code, PlacementMode mode);
  void Remove(int layer, int cell, PlacementMode mode);
  /// Adds the mirror image of a layer's tiles wherever there is room for it.
  void Mirror(int layer, bool isUpDown);

  /// Requires a kind, or stops requiring it unless it is on the board.
  void ToggleRequiredKind(int kind);
  /// Makes the required kinds include those on the board, and nothing but kinds.
  void RefreshRequiredKinds();
  int HighestLayer() const;

  Pellor_LevelData level;
};

}  // namespace pellor
