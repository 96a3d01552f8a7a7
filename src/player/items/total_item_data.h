#pragma once

#include <compare>
#include <functional>
#include <string>

#include "framework/data/table_fields.h"

/// What rewards, prices and counts are about.
namespace pellor {

enum class TotalItemType {
  None,
  Coin,
  /// Undo.
  Prop_Back,
  /// Shuffle.
  Prop_ChangePos,
  /// The magnet.
  Prop_Absorb,
  /// The extra rack slot.
  Prop_AddOneStep,
  /// The crane.
  Prop_Grab,
  Star,
  Item_BgID,
  Item_TileID,
  Item_PortraitID,
  RemoveAds = 16,
};

/// One item: a kind and, for a background, tile skin or avatar, which one.
struct TotalItemData {
  static const TotalItemData None, Coin, Prop_Back, Prop_ChangePos, Prop_Absorb, Prop_AddOneStep, Prop_Grab, Star,
      RemoveAds;

  /// The item that authored data names by this number. An unknown number is logged and gives `None`.
  static TotalItemData FromInt(int inputInt);

  constexpr TotalItemType Type() const { return static_cast<TotalItemType>(TotalItemTypeInt); }
  std::string ToString() const;
  int GetHashCode() const { return static_cast<int>(0u + ID + RefID + TotalItemTypeInt); }
  auto operator<=>(const TotalItemData&) const = default;

  /// The kind's value for the fixed kinds, else the id in `DTTotalItemType`.
  int ID = 0;
  int RefID = 0;
  int TotalItemTypeInt = 0;

  TABLE_FIELDS(ID, RefID, TotalItemTypeInt)
};

inline constexpr TotalItemData TotalItemData::None{0, 0, 0};
inline constexpr TotalItemData TotalItemData::Coin{1, 0, 1};
inline constexpr TotalItemData TotalItemData::Prop_Back{2, 0, 2};
inline constexpr TotalItemData TotalItemData::Prop_ChangePos{3, 0, 3};
inline constexpr TotalItemData TotalItemData::Prop_Absorb{4, 0, 4};
inline constexpr TotalItemData TotalItemData::Prop_AddOneStep{5, 0, 5};
inline constexpr TotalItemData TotalItemData::Prop_Grab{6, 0, 6};
inline constexpr TotalItemData TotalItemData::Star{7, 0, 7};
inline constexpr TotalItemData TotalItemData::RemoveAds{16, 0, 16};

struct ItemData {
  TotalItemData type;
  int num = 0;

  bool operator==(const ItemData&) const = default;
};

/// An item and its count as tables write them.
struct Reward {
  int itemId = 0;
  int number = 0;

  TABLE_FIELDS(itemId, number)
};

}  // namespace pellor

template <>
struct std::hash<pellor::TotalItemData> {
  size_t operator()(const pellor::TotalItemData& item) const { return item.GetHashCode(); }
};
