/*
 * Keeps a main and a pending count for each item kind, spends against their sum, and folds the
 * pending count into the main one on request.
 */
#include "player/records/item_model.h"

#include <climits>

namespace pellor {
namespace {

/// A hoard stops at the limit instead of wrapping round to a debt.
int Sum(int count, int more) { return static_cast<int>(std::clamp<int64_t>(int64_t{count} + more, INT_MIN, INT_MAX)); }

}  // namespace

int ItemModel::GetItemTotalNum(TotalItemType type) const { return Sum(GetItem(type), GetAdditionalItem(type)); }

void ItemModel::AddItem(TotalItemType type, int num, bool isSave) {
  if (num == 0) return;
  Data.ItemDict[type] = Sum(GetItem(type), num);
  if (isSave) SaveToLocal();
}

void ItemModel::AddAdditionalItem(TotalItemType type, int num, bool isSave) {
  Data.AdditionalDict[type] = Sum(GetAdditionalItem(type), num);
  if (isSave) SaveToLocal();
}

// With 2 in the main count and 3 pending, using 4 passes the test against 5 and leaves the main
// count at -2; SyncAllItemData then brings it to 1.
bool ItemModel::UseItem(TotalItemType type, int num) {
  if (GetItemTotalNum(type) < num) return false;
  AddItem(type, -num);
  return true;
}

void ItemModel::SyncAllItemData() {
  bool moved = false;
  for (auto& [type, pending] : Data.AdditionalDict) {
    if (pending <= 0) continue;
    // Saving is put off here so that one save at the end covers all the moves.
    AddItem(type, std::exchange(pending, 0), false);
    moved = true;
  }
  if (moved) SaveToLocal();
}

}  // namespace pellor
