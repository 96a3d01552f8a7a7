#pragma once

#include "player/data/base_model_service.h"
#include "player/items/total_item_data.h"

namespace pellor {

struct ItemModelData {
  InsertionMap<TotalItemType, int> ItemDict{
      {TotalItemType::Coin, 1000}, {TotalItemType::Star, 2}, {TotalItemType::Prop_AddOneStep, 3}};
  /// Rewards that are granted and saved but not yet shown.
  InsertionMap<TotalItemType, int> AdditionalDict;

  SAVED_MEMBERS(ItemDict, AdditionalDict)
};

/// How many the player has of each kind of item: a main count, which the bars show, and a pending one.
class ItemModel final : public BaseModelService<ItemModel, ItemModelData> {
 public:
  int GetItem(TotalItemType type) const { return Data.ItemDict.Get(type); }
  int GetAdditionalItem(TotalItemType type) const { return Data.AdditionalDict.Get(type); }
  int GetItemTotalNum(TotalItemType type) const;
  bool CheckNum(TotalItemType type) const { return GetItemTotalNum(type) > 0; }

  void AddItem(TotalItemType type, int num, bool isSave = true);
  void AddAdditionalItem(TotalItemType type, int num, bool isSave = true);
  /// Takes from the main count alone, which goes below zero while pending items cover it.
  bool UseItem(TotalItemType type, int num);
  /// Moves the pending counts into the main ones.
  void SyncAllItemData();
};

}  // namespace pellor
