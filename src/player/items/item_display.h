#pragma once

#include <string>

#include "engine/text/text.h"
#include "player/items/total_item_data.h"

/// How an item and its count are shown.
namespace pellor {

namespace VantorUtility {

/// Its key in the atlas of items: the id of a background, tile skin or avatar, otherwise the name of its kind.
std::string GetRewardSpriteKey(const TotalItemData& item);

}  // namespace VantorUtility

namespace VantorExtension {

/// "120" for coins; "x3", or "x 3" when not `tight`, for anything else.
void SetItemText(Text* label, int count, const TotalItemData& item, bool tight = true);
/// "+3", or "+ 3" when not `tight`.
void SetItemAddText(Text* label, int count, bool tight = true);

}  // namespace VantorExtension
}  // namespace pellor
