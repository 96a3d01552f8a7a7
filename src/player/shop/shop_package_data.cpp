/*
 * Turns the text columns of the shop table into item lists and finds rows by list or by package. A
 * row is parsed on first use and keeps the result, so later calls return copies of it.
 */
#include "player/shop/shop_package_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/data/data_table_component.h"

namespace pellor {

std::vector<ItemData> ShopPackageData::GetItemDatas() const {
  if (itemDatas) return *itemDatas;
  const auto ids = Split(Items, ','), counts = Split(Nums, ',');
  // Returns before anything is cached, so a row that does not pair up is logged again on each
  // call.
  if (ids.size() != counts.size()) {
    Log::Error("Load {0} False,Split Wrong", EnumName(Type));
    return {};
  }
  itemDatas.emplace();
  for (size_t index = 0; index < ids.size(); ++index) {
    // With counts "5,x" the second pair is dropped, and the first stays if its id is known.
    const auto id = ParseNumber<int>(ids[index]), count = ParseNumber<int>(counts[index]);
    const TotalItemData item = id && count ? TotalItemData::FromInt(*id) : TotalItemData::None;
    if (item == TotalItemData::None) {
      Log::Error("Package {0} has an unreadable entry: '{1}' x '{2}'", EnumName(Type), ids[index], counts[index]);
    } else {
      itemDatas->push_back({item, *count});
    }
  }
  return *itemDatas;
}

std::vector<const ShopPackageData*> DTShopPackageData::GetShopPackageDatas(int type) const {
  std::vector<const ShopPackageData*> rows;
  for (const ShopPackageData& row : ShopPackageDatas) {
    // Asking for 2 takes rows marked 1 and 2, so the full list includes the short one. The
    // pointers lead into the table's own vector.
    if (row.ShowType > 0 && row.ShowType <= type) rows.push_back(&row);
  }
  return rows;
}

const ShopPackageData* DTShopPackageData::GetShopPackageData(ProductNameType packageType) const {
  // If two rows share a type, the first one wins.
  const auto row = std::ranges::find(ShopPackageDatas, packageType, &ShopPackageData::Type);
  return row != ShopPackageDatas.end() ? &*row : nullptr;
}

std::vector<ItemData> PackageContents(ProductNameType package) {
  const ShopPackageData* row = GameManager::DataTable->GetDataTable<DTShopPackageData>()->GetShopPackageData(package);
  return row ? row->GetItemDatas() : std::vector<ItemData>();
}

}  // namespace pellor
