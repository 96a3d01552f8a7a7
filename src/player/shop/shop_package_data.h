#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/items/total_item_data.h"

/// What the shop and the offers have to give.
namespace pellor {

enum class ProductNameType {
  SpecialOffer,
  PrinceTreasure,
  QueenTreasure,
  KingTreasure,
  RoyalTreasure,
  SuperiorTreasure,
  Small_Coins,
  Middle_Coins,
  Extra_Middle_Coins,
  Big_Coins,
  Extra_Big_Coins,
  Huge_Coins,
  Five_Lives,
  Two_Hours_Unlimited_Lives,
  Remove_ads_discount,
  Remove_ads,
  Christmas_Package_Small,
  Christmas_Package_Middle,
  Christmas_Package_Big,
  Christmas_Package_Small_Off,
  Christmas_Package_Middle_Off,
  Christmas_Package_Big_Off,
};

struct ShopPackageData {
  /// Empty when `Items` and `Nums` do not pair up. A pair that cannot be read is logged and left out.
  std::vector<ItemData> GetItemDatas() const;

  int ID = 0;
  ProductNameType Type = ProductNameType::SpecialOffer;
  /// Item ids and their counts, separated by commas.
  std::string Items, Nums;
  /// 0 is never listed, 1 is on the short list, 2 on the full list only.
  int ShowType = 0;
  /// The layout of its bar.
  std::string BarName;
  mutable std::optional<std::vector<ItemData>> itemDatas = std::nullopt;

  TABLE_FIELDS(ID, Type, Items, Nums, ShowType, BarName)
};

struct DTShopPackageData {
  /// The listed rows up to this `ShowType`.
  std::vector<const ShopPackageData*> GetShopPackageDatas(int type) const;
  /// Null for a package without a row.
  const ShopPackageData* GetShopPackageData(ProductNameType packageType) const;

  std::vector<ShopPackageData> ShopPackageDatas;

  TABLE_FIELDS(ShopPackageDatas)
};

/// From the game's table; empty for a package without a row.
std::vector<ItemData> PackageContents(ProductNameType package);

}  // namespace pellor
