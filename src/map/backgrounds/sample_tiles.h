#pragma once

#include <vector>

#include "board/tiles/tile_sprites.h"
#include "engine/ui/picture.h"

namespace pellor {

/// Puts a skin's first kinds on some tile faces, one each.
inline void ShowSampleTiles(const std::vector<Ref<Picture>>& faces, int skin) {
  constexpr int kFirstKind = 2;
  for (int kind = kFirstKind; const Ref<Picture>& face : faces) face->sprite = PellorUtil::GetTileSprite(skin, kind++);
}

}  // namespace pellor
