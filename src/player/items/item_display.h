#pragma once

#include <string>

#include "engine/text/text.h"
#include "player/items/total_item_data.h"

/// How an item and its count look on screen.
namespace pellor {

namespace VantorUtility {

/// Within the item atlas: the id of a background, tile skin or avatar, and the name of any other kind.
std::string GetRewardSpriteKey(const TotalItemData& type, int num = 0);
/// The same as a whole address, for `Picture::SetSprite`.
std::string GetRewardSpriteAddress(const TotalItemData& type);

}  // namespace VantorUtility

namespace VantorExtension {

/// The bare count for coins; "x 3" for the rest, or "x3" when tight.
void SetItemText(Text* text, int num, const TotalItemData& type, bool tight = false);
/// "+3".
void SetItemAddText(Text* text, int num);

}  // namespace VantorExtension

inline bool IsBgOrTile(const TotalItemData& item) {
  return item.Type() == TotalItemType::Item_BgID || item.Type() == TotalItemType::Item_TileID;
}

/// "12 500".
std::string GroupDigits(int num);

}  // namespace pellor
