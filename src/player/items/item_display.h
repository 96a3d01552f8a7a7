#pragma once

#include <string>

#include "engine/text/text.h"
#include "player/items/total_item_data.h"

/// How an item and its count are shown.
namespace pellor {

namespace VantorUtility {

/// Its key in the atlas of items: the id of a background, tile skin or avatar, otherwise the name of its kind.
std::string GetRewardSpriteKey(const TotalItemData& item);
/// The same as a whole address, for `Picture::SetSprite`.
std::string GetRewardSpriteAddress(const TotalItemData& item);

}  // namespace VantorUtility

namespace VantorExtension {

/// "120" for coins; "x3", or "x 3" when not `tight`, for anything else.
void SetItemText(Text* label, int count, const TotalItemData& item, bool tight = true);
/// "+3", or "+ 3" when not `tight`.
void SetItemAddText(Text* label, int count, bool tight = true);

}  // namespace VantorExtension

inline bool IsBgOrTile(const TotalItemData& item) {
  return item.Type() == TotalItemType::Item_BgID || item.Type() == TotalItemType::Item_TileID;
}

/// "12 500".
std::string GroupDigits(int num);

}  // namespace pellor
