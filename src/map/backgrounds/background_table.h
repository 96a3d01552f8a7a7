#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "framework/data/table_fields.h"
#include "platform/time/date_time.h"

/// The backgrounds behind the map and the board. Ids up to 1000 are rows of the table; 1000 + n is chapter n's.
namespace pellor {

inline constexpr int kStoryBackgroundBase = 1000;

struct BGItemData {
  /// The earliest date when there is none, or when it cannot be read.
  DateTime StartSellTimeDT() const;
  /// The player has reached its level and its time.
  bool IsUnlocked() const;
  /// Free or bought.
  bool IsOwned() const;

  int ID = 0;
  int Theme = 0;
  /// The title's term, after "General.".
  std::string ThemeName;
  std::string StartSellTime;
  int BGUnlockLevel = 0;
  int BGPrice = 0;
  int BGSort = 0;
  /// The term of the hint while it is locked; empty for the usual one.
  std::string UnlockTips;

  TABLE_FIELDS(ID, Theme, ThemeName, StartSellTime, BGUnlockLevel, BGPrice, BGSort, UnlockTips)
};

struct DTBGID {
  struct NextFree {
    int lastUnLockLevel, nextUnLockLevel, unlockBGID;
  };

  static const DTBGID& Get();

  /// Null for an id without a row.
  const BGItemData* GetData(int id) const;
  /// In the order they first appear.
  std::vector<int> Themes() const;
  std::vector<const BGItemData*> RowsOfTheme(int theme) const;
  bool IsNeedBuyBG(int id) const { return GetData(id) && GetData(id)->BGPrice > 0; }
  /// The free background that comes after this level, if one has come before.
  std::optional<NextFree> GetLevelBGData(int level) const;
  /// The unlock levels of the theme's first and last rows; zeros for an unknown theme.
  std::pair<int, int> GetLevelInterval(int theme) const;

  std::vector<BGItemData> BGItemDatas;

  /// Throws when an id is repeated.
  void ReadFields(const Json& json);
};

std::string BackgroundAddress(int id);

namespace BGSmallUtil {

/// The thumbnail. There is none beyond the first gap in a range of ids.
Sprite GetSprite(int id);

}  // namespace BGSmallUtil
}  // namespace pellor
