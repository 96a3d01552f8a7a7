#include "player/items/item_display.h"

#include <fmt/format.h>

namespace pellor {

std::string VantorUtility::GetRewardSpriteKey(const TotalItemData& item) {
  using enum TotalItemType;
  const TotalItemType type = item.Type();
  if (type == Item_BgID || type == Item_TileID || type == Item_PortraitID) return std::to_string(item.ID);
  return EnumName(type).empty() ? std::to_string(item.TotalItemTypeInt) : std::string(EnumName(type));
}

void VantorExtension::SetItemText(Text* label, int count, const TotalItemData& item, bool tight) {
  const std::string_view times = tight ? "x" : "x ";
  if (label) label->SetText(fmt::format("{0}{1}", item.Type() == TotalItemType::Coin ? "" : times, count));
}

void VantorExtension::SetItemAddText(Text* label, int count, bool tight) {
  if (label) label->SetText(fmt::format("{0}{1}", tight ? "+" : "+ ", count));
}

}  // namespace pellor
