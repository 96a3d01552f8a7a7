#include "player/items/item_display.h"

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

std::string VantorUtility::GetRewardSpriteKey(const TotalItemData& type, int) {
  const bool ownPicture = IsBgOrTile(type) || type.Type() == TotalItemType::Item_PortraitID;
  return ownPicture ? std::to_string(type.ID) : std::string(EnumName(type.Type()));
}

std::string VantorUtility::GetRewardSpriteAddress(const TotalItemData& type) {
  return GetAltasSpriteName(GetRewardSpriteKey(type), "TotalItemAtlas");
}

void VantorExtension::SetItemText(Text* text, int num, const TotalItemData& type, bool tight) {
  const char* prefix = type == TotalItemData::Coin ? "" : tight ? "x" : "x ";
  text->SetText(fmt::format("{}{}", prefix, num));
}

void VantorExtension::SetItemAddText(Text* text, int num) { text->SetText(fmt::format("+{}", num)); }

std::string GroupDigits(int num) {
  std::string digits = std::to_string(num);
  const int first = num < 0 ? 1 : 0;
  for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, " ");
  return digits;
}

}  // namespace pellor
