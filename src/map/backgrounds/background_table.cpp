#include "map/backgrounds/background_table.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/data/data_table_component.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

constexpr int kThumbnailsPerRange = 100;
/// Themes, story, and the further backgrounds: the three ranges of ids that have thumbnails.
constexpr int kThumbnailRanges = 3;

std::string ThumbnailAddress(int id) { return fmt::format("BGSmall[{}]", id); }

}  // namespace

// A sale time that is no time counts as none, so the background unlocks by its level alone, and it is logged at every
// check, as it would fail every check, rather than stopping the chooser that asked.
DateTime BGItemData::StartSellTimeDT() const {
  const std::optional<DateTime> time = DateTime::ParseExact(StartSellTime, "yyyy/MM/dd HH:mm:ss");
  if (!time && !StartSellTime.empty())
    Log::Error("Background {0} goes on sale at '{1}', which is no time", ID, StartSellTime);
  return time.value_or(DateTime());
}

bool BGItemData::IsUnlocked() const {
  return GameManager::PlayerData->NowLevel() >= BGUnlockLevel && DateTime::Now() >= StartSellTimeDT();
}

bool BGItemData::IsOwned() const { return BGPrice <= 0 || GameManager::PlayerData->IsOwnBGID(ID); }

void DTBGID::ReadFields(const Json& json) {
  detail::ReadTableFields(json, "BGItemDatas", BGItemDatas);
  // Backgrounds are chosen, bought and saved by id, so one of two rows that share an id could never be.
  detail::RefuseRepeatedIds(BGItemDatas);
}

const DTBGID& DTBGID::Get() { return *GameManager::DataTable->GetDataTable<DTBGID>(); }

const BGItemData* DTBGID::GetData(int id) const {
  const auto row = std::ranges::find(BGItemDatas, id, &BGItemData::ID);
  return row == BGItemDatas.end() ? nullptr : &*row;
}

std::vector<int> DTBGID::Themes() const {
  std::vector<int> themes;
  for (const BGItemData& row : BGItemDatas) {
    if (std::ranges::find(themes, row.Theme) == themes.end()) themes.push_back(row.Theme);
  }
  return themes;
}

std::vector<const BGItemData*> DTBGID::RowsOfTheme(int theme) const {
  std::vector<const BGItemData*> rows;
  for (const BGItemData& row : BGItemDatas) {
    if (row.Theme == theme) rows.push_back(&row);
  }
  return rows;
}

std::optional<DTBGID::NextFree> DTBGID::GetLevelBGData(int level) const {
  const BGItemData *last = nullptr, *next = nullptr;
  for (const BGItemData& row : BGItemDatas) {
    if (row.BGPrice > 0) continue;
    if (row.BGUnlockLevel <= level) {
      last = &row;
    } else if (!next) {
      next = &row;
    }
  }
  if (!last || !next) return std::nullopt;
  return NextFree{last->BGUnlockLevel, next->BGUnlockLevel, next->ID};
}

std::pair<int, int> DTBGID::GetLevelInterval(int theme) const {
  const std::vector<const BGItemData*> rows = RowsOfTheme(theme);
  return rows.empty() ? std::pair(0, 0) : std::pair(rows.front()->BGUnlockLevel, rows.back()->BGUnlockLevel);
}

std::string BackgroundAddress(int id) { return fmt::format("BG_{0}", id); }

Sprite BGSmallUtil::GetSprite(int id) {
  const int range = id / kStoryBackgroundBase;
  const int first = range * kStoryBackgroundBase + 1;
  if (range >= kThumbnailRanges || id < first || id >= first + kThumbnailsPerRange) return nullptr;
  for (int earlier = first; earlier <= id; ++earlier) {
    if (!Assets::KindOf(ThumbnailAddress(earlier))) return nullptr;
  }
  return Assets::LoadSprite(ThumbnailAddress(id));
}

}  // namespace pellor
