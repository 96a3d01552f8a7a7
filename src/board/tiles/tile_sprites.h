#pragma once

#include <map>
#include <vector>

#include "engine/assets/sprite.h"

/// The pictures of the tile skins, kept from a skin's first use until `ClearTileSprite`. A skin that has no atlas
/// stands for the first one.
namespace pellor::PellorUtil {

/// The skin that the player has chosen.
int CurTileImageIndex();
/// By code: a skin's kinds and, for the editor, the codes of random cells too.
std::map<int, Sprite> AllPellorSprites(int theme, bool isEditor = false);
/// The kinds of the current skin, ascending.
std::vector<int> PellorKinds();
/// Null for a code that the skin lacks.
Sprite GetTileSprite(int theme, int code);
Sprite GetTileSprite(int code);
/// Lets go of every skin but the current one.
void ClearTileSprite();

}  // namespace pellor::PellorUtil
