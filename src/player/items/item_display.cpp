/*
 * Builds the sprite keys and the count texts that item views share.
 */
#include "player/items/item_display.h"

#include <fmt/format.h>

#include "widgets/helpers/vantor_utility.h"

namespace pellor {

std::string VantorUtility::GetRewardSpriteKey(const TotalItemData& item) {
  using enum TotalItemType;
  const TotalItemType type = item.Type();
  // These kinds have a picture for each id, while the others share one per kind: coins give
  // "Coin", and a kind without a name gives its number.
  if (type == Item_BgID || type == Item_TileID || type == Item_PortraitID) return std::to_string(item.ID);
  return EnumName(type).empty() ? std::to_string(item.TotalItemTypeInt) : std::string(EnumName(type));
}

std::string VantorUtility::GetRewardSpriteAddress(const TotalItemData& item) {
  return GetAltasSpriteName(GetRewardSpriteKey(item), "TotalItemAtlas");
}

void VantorExtension::SetItemText(Text* label, int count, const TotalItemData& item, bool tight) {
  const std::string_view times = tight ? "x" : "x ";
  // A slot whose layout has no count label still shows its picture, rather than failing the whole show.
  if (label) label->SetText(fmt::format("{0}{1}", item.Type() == TotalItemType::Coin ? "" : times, count));
}

void VantorExtension::SetItemAddText(Text* label, int count, bool tight) {
  if (label) label->SetText(fmt::format("{0}{1}", tight ? "+" : "+ ", count));
}

std::string GroupDigits(int num) {
  // Splits off three digits per call, padding each later group: 12005 gives "12 005". The sign
  // stays with the leading group, as in "-12 500", since the remainder is made positive.
  if (num / 1000 == 0) return std::to_string(num);
  return fmt::format("{0} {1:03}", GroupDigits(num / 1000), std::abs(num % 1000));
}

}  // namespace pellor
