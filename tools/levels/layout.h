#pragma once

#include "board/rules/layer_map.h"
#include "engine/core/random.h"
#include "levels/families.h"

/// Turns an outline into a stack of layers.
namespace pellor {

/// A symmetric layout within the family's outline, of roughly `tileCount` tiles. It is only a sketch: the count may be
/// far off or not divide by three, and a pile may be in the way.
LayerMap SketchLayout(const Family& family, int tileCount, bool withPiles, Random& random);

}  // namespace pellor
