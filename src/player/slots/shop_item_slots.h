#pragma once

#include "player/slots/item_slot.h"

/// Slots in the shop's style, which group the digits of coins.
namespace pellor {

/// Its count needs to be a `Label`, because removing ads is shown as words.
class ShopItemSlot final : public ItemSlot {
 public:
  using ItemSlot::OnInit;
  void OnInit(const TotalItemData& type, int num) override;
  void OnReset() override;

 private:
  void PlaceImage(TotalItemType type);
};

/// Stands for the one item whose id its layout gives as `itemType`, and ignores any other.
class ShopPackageItemSlot final : public ItemSlot {
 public:
  using ItemSlot::OnInit;
  void OnInit(const TotalItemData& type, int num) override;
  void OnReset() override;

 private:
  void Bind(Binder& bind) override;

  int itemType = 0;
};

}  // namespace pellor
