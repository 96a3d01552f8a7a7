#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/data/table_fields.h"
#include "player/items/total_item_data.h"

/// The chapters with their chests, and the items that stars buy.
namespace pellor {

struct DecorateArea {
  struct Prize {
    int itemId = 0;
    int number = 0;

    TABLE_FIELDS(itemId, number)
  };

  int ID = 0;
  std::string Name;
  std::vector<Prize> Reward;

  TABLE_FIELDS(ID, Name, Reward)
};

struct DTDecorateArea {
  static const DTDecorateArea& Get();

  /// The first match, or null.
  const DecorateArea* GetDecorateArea(const std::function<bool(const DecorateArea&)>& condition) const;
  /// Logs a chapter that has no row, whose chest is empty.
  std::vector<ItemData> GetChest(int areaId) const;

  std::vector<DecorateArea> decorateArea;

  TABLE_FIELDS(decorateArea)
};

struct DecorateItem {
  int ID = 0;
  std::string Name;
  /// Its chapter.
  int Belong = 0;
  std::vector<int> Require;
  int CanChange = 0;
  int Cost = 0;
  int Root = 0;
  std::string UnlockIcon;
  int PlayDialogueCharacterIndex = 0;
  std::string PlayDialogueTerm;
  std::string PlayAudio;

  TABLE_FIELDS(ID, Name, Belong, Require, CanChange, Cost, Root, UnlockIcon, PlayDialogueCharacterIndex,
               PlayDialogueTerm, PlayAudio)
};

struct DTDecorateItem {
  static const DTDecorateItem& Get();

  /// In the order of the room's slots.
  std::vector<const DecorateItem*> GetDecorateItems(int areaId) const;
  /// Null for an unknown id.
  const DecorateItem* GetDecorateItem(int inputID) const;

  std::vector<DecorateItem> decorateItem;

  TABLE_FIELDS(decorateItem)
};

}  // namespace pellor
