#pragma once

#include <map>
#include <span>
#include <vector>

#include "board/rules/level_data.h"
#include "engine/core/random.h"

/// Chance on the board: which kind each cell gets, and where a shuffle sends each tile.
namespace pellor::PellorUtil {

/// Code to the number of cells that carry it.
using Histogram = std::map<int, int>;

Histogram CountCodes(const LayerMap& layers);
bool IsNeedRandom(const Histogram& histogram);
int NeedRandomTotalNum(const Histogram& histogram);
/// The kinds that a level insists on: its fixed ones and, if it is dealt, its required ones.
std::vector<int> NamedKinds(const Pellor_LevelData& level);

/// Three tiles for each draw, enough for `cellCount` cells, in the order drawn. `kinds` are those the level asks for;
/// the theme adds others until there are `need`. Empty when the theme has too few.
std::vector<int> DrawTilePool(int cellCount, std::vector<int> kinds, int need, std::span<const int> themeKinds,
                              Random& random);

/// Deals kinds to the level's cells, in place, and records their former codes in `directions`. A level without random
/// cells is left alone. Logs an error and answers false, with nothing changed, when the level cannot be dealt from the
/// theme's kinds.
[[nodiscard]] bool GetNewData(Pellor_LevelData& level, DirectionMap& directions, std::span<const int> themeKinds,
                              Random& random);

/// The numbers 1 to `count` with none at its own position. Empty for fewer than two.
std::vector<int> GetRandmonList(int count, Random& random);

}  // namespace pellor::PellorUtil
