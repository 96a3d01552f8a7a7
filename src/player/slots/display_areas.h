#pragma once

#include <span>
#include <string_view>

#include "framework/localization/material_preset_name.h"
#include "player/slots/shop_item_slots.h"

/// Groups of slots for the contents of a package.
namespace pellor {

class DisplayAreaBase : public Component {
 public:
  /// Fills the first empty slot, if there is one.
  void SetItemNum(const TotalItemData& itemType, int num);
  /// "45min", or whole hours.
  virtual void SetTimeAreaText(int minute);
  /// Shows the slots that have a count and hides the rest.
  virtual void RefreshLayout(bool isLoose);
  virtual void OnReset();
  virtual void OnRelease();

 protected:
  void Bind(Binder& bind) override;

  std::vector<Ref<ShopItemSlot>> itemSlots;
  Ref<Text> timeAreaText;
  bool isLooseMode = false;
};

class DisplayCoinArea final : public DisplayAreaBase {};

class PackageDisplayArea : public Component {
 public:
  /// Items beyond the slots are not shown.
  void OnInit(std::span<const ItemData> itemDatas);
  void OnReset();
  /// Null when no slot shows that item.
  ItemSlot* GetItemSlot(const TotalItemData& itemType) const;
  /// For every text in the slots.
  void SetFontPresetMaterial(MaterialPresetName materialPresetName, std::string_view fontName);

 protected:
  void Bind(Binder& bind) override;

  std::vector<Ref<ItemSlot>> itemSlots;
};

}  // namespace pellor
