/*
 * Counts what the player does towards objectives, offers the daily and the all-time list, and
 * accepts claims. Counters and claimed ids are kept in the preferences under separate keys for the
 * two kinds, while each kind's table and offered ids are held in memory. Once Read has a table,
 * Offer builds the list from it; OnObjectiveClaim then moves an id from the offered to the claimed
 * ones. Offer reads the claimed ids back from the preferences, so they must be saved or cleared
 * there before a list is refreshed.
 */
#include "league/objectives/objective_component.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "framework/constant.h"
#include "framework/data/data_table_component.h"
#include "framework/events/event_component.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

using enum ObjectiveType;
namespace Keys = Constant::Objective;

// Objectives of other types appear in neither the complete nor the incomplete ids of
// GetObjectiveStatusIdByLevel.
constexpr std::array kAdvancedByLevels = {Pass_Levels, Clear_Tiles, Use_ExtraSlot, Use_Undo,       Use_Crane,
                                          Use_Magnet,  Use_Shuffle, Unlock_Scenes, Unlock_TileSets};

template <class List, class Item>
bool Holds(const List& list, Item item) {
  return std::ranges::find(list, item) != list.end();
}

std::string CounterKey(ObjectiveType type, bool isAllTime) {
  return fmt::format("{}{}", isAllTime ? Keys::AllTimeObjectiveProgressPrefix : Keys::DailyObjectiveProgressPrefix,
                     EnumName(type));
}

const char* ClaimedKey(bool isAllTime) {
  return isAllTime ? Keys::ClaimedAllTimeObjectiveIds : Keys::ClaimedDailyObjectiveIds;
}

int Counter(ObjectiveType type, bool isAllTime) {
  // A login counter never stored reads as 1, so the first day counts. One cleared to 0 is stored
  // and reads as 0.
  const bool countsToday = type == Continuous_Login || type == Accumulated_Login;
  return Preferences::Instance().GetInt(CounterKey(type, isAllTime), countsToday ? 1 : 0);
}

void SetCounter(ObjectiveType type, bool isAllTime, int64_t value) {
  // A larger value sticks at INT32_MAX. ChangeObjectiveProgress adds in 64 bits, so its sum cannot
  // overflow before it gets here.
  Preferences::Instance().SetInt(CounterKey(type, isAllTime), static_cast<int>(std::min<int64_t>(value, INT32_MAX)));
}

}  // namespace

void ObjectiveComponent::Awake() {
  KestrumComponent::Awake();
  PlayerDataHooks::Instance().onNewDay.Add(this, [this] { ResetDailyObjectiveProgress(); });
  PlayerDataHooks::Instance().onLoginChecked.Add(this,
                                                 [this](LoginStatus status, int days) { CountLogin(status, days); });
}

template <class Table>
void ObjectiveComponent::Read(bool isAllTime) {
  GameManager::DataTable->ReadData(this, std::string(TypeName<Table>()), [this, isAllTime](bool read) {
    if (!read) return Log::Info("Read {0} fail", TypeName<Table>());
    // The table must be in place before the refresh below, which gives up without one.
    KindOf(isAllTime).table = GameManager::DataTable->GetDataTable<Table>();
    isAllTime ? RefreshAllTimeObjective(false) : RefreshDailyObjective();
    Log::Info("Read {0} success", TypeName<Table>());
  });
}

void ObjectiveComponent::Initialize() {
  Read<DTAllTimeObjective>(true);
  Read<DTDailyObjective>(false);
}

void ObjectiveComponent::Shutdown() {
  // Drops the table pointers before the tables are destroyed, so none is left dangling. The
  // offered and claimed ids go with them.
  daily = allTime = {};
  GameManager::DataTable->DestroyDataTable<DTAllTimeObjective>();
  GameManager::DataTable->DestroyDataTable<DTDailyObjective>();
}

bool ObjectiveComponent::CheckObjectiveUnlock() const {
  return GameManager::PlayerData->NowLevel() >= Keys::UnlockLevel;
}

bool ObjectiveComponent::Counts(ObjectiveType type) const {
  // These two count even before objectives unlock. Progress of other types made while locked is
  // dropped, not kept for later.
  return type == Change_Avatar || type == Set_Name || CheckObjectiveUnlock();
}

void ObjectiveComponent::ChangeObjectiveProgress(ObjectiveType type, int changeNum) {
  if (!Counts(type)) return;
  // Each kind goes on from its own count: with 7 in all and 2 today, a change of 3 gives 10 and 5.
  for (const bool isAllTime : {true, false}) SetCounter(type, isAllTime, int64_t{Counter(type, isAllTime)} + changeNum);
  GameManager::Event->Fire(CommonEventType::Objective);
}

void ObjectiveComponent::SetObjectiveProgress(ObjectiveType type, int num) {
  if (!Counts(type)) return;
  for (const bool isAllTime : {true, false}) SetCounter(type, isAllTime, num);
  GameManager::Event->Fire(CommonEventType::Objective);
}

// Goes straight to the counter, so it also works while objectives are locked, and fires no event.
void ObjectiveComponent::ClearObjectiveProgress(ObjectiveType type, bool isAllTime) { SetCounter(type, isAllTime, 0); }

void ObjectiveComponent::ResetDailyObjectiveProgress() {
  for (const ObjectiveType type : EnumValues<ObjectiveType>()) ClearObjectiveProgress(type, false);
  Preferences::Instance().SetString(ClaimedKey(false), "");
  // The new day's group is offered at once: a claim from yesterday's list would otherwise save yesterday's ids into
  // today's and hide objectives that were never claimed.
  if (!daily.table) return;
  RefreshDailyObjective();
  onDailyListRenewed.Emit();
}

void ObjectiveComponent::CountLogin(LoginStatus status, int daysSinceFirstLaunch) {
  // The next day lengthens the run and a longer gap starts it again at 1; with other statuses it
  // stays as it is.
  if (status == LoginStatus::NEW_DAY) ChangeObjectiveProgress(Continuous_Login, 1);
  if (status == LoginStatus::LONG_AGO) SetObjectiveProgress(Continuous_Login, 1);
  // Set rather than added, so a second check with the same number of days changes nothing.
  SetObjectiveProgress(Accumulated_Login, daysSinceFirstLaunch);
}

const ObjectiveData* ObjectiveComponent::GetData(int id, bool isAllTime) const {
  const ObjectiveTable* table = KindOf(isAllTime).table;
  return table ? table->GetData(id) : nullptr;
}

int ObjectiveComponent::GetObjectiveProgress(const ObjectiveData* data, bool isAllTime) const {
  if (!data) return 0;
  // Scenes, themes and tile skins are counted from what the player has, not from counters, so both
  // kinds show the same number and a new day does not lower it.
  switch (data->Type) {
    case Unlock_Scenes: return CountUnlockedScenes();
    case Unlock_SceneSet: return CountCompleteThemes();
    case Unlock_TileSets:
      return static_cast<int>(
          std::ranges::count_if(listTileSkins(), [](int id) { return GameManager::PlayerData->IsOwnTileID(id); }));
    case LogIntoTheGame: return 1;
    default: return std::max(Counter(data->Type, isAllTime), 0);
  }
}

int ObjectiveComponent::CountUnlockedScenes() const {
  const PlayerDataComponent& player = *GameManager::PlayerData;
  return static_cast<int>(std::ranges::count_if(listBackgrounds(), [&](const Background& scene) {
    // Scenes open from level 1 do not count. For a player at level 20, a free scene of level 15
    // counts, a priced one of level 15 counts once owned, and one of level 25 does not.
    return scene.unlockLevel != 1 && scene.unlockLevel <= player.NowLevel() &&
           (scene.price <= 0 || player.IsOwnBGID(scene.id));
  }));
}

int ObjectiveComponent::CountCompleteThemes() const {
  std::map<int, int> unboughtByTheme;
  for (const Background& scene : listBackgrounds()) {
    // Adding false still creates the theme's entry at 0, so a theme of free scenes alone counts as
    // complete. One priced scene not yet owned keeps its theme out.
    unboughtByTheme[scene.theme] += scene.price > 0 && !GameManager::PlayerData->IsOwnBGID(scene.id);
  }
  return static_cast<int>(std::ranges::count_if(unboughtByTheme, [](const auto& theme) { return theme.second == 0; }));
}

bool ObjectiveComponent::IsLoaded(bool isAllTime, std::string_view operation) const {
  if (!KindOf(isAllTime).table) Log::Error("ObjectiveComponent {0} fail - data is null", operation);
  return KindOf(isAllTime).table != nullptr;
}

bool ObjectiveComponent::CheckObjectiveCompleted(int id, bool isAllTime) const {
  if (!IsLoaded(isAllTime, "CheckObjectiveCompleted")) return false;
  const ObjectiveData* data = GetData(id, isAllTime);
  return data && GetObjectiveProgress(data, isAllTime) >= data->TargetNum;
}

ObjectiveComponent::Status ObjectiveComponent::GetObjectiveStatus(int id, bool isAllTime) const {
  const ObjectiveData* data = GetData(id, isAllTime);
  // An objective without data or with no positive target reports as full, which also keeps the
  // division below from dividing by zero. CheckObjectiveCompleted, in contrast, says false when
  // the data is missing.
  if (!data || data->TargetNum <= 0) return {1, true};
  const int progress = GetObjectiveProgress(data, isAllTime);
  // The share is not capped: 15 of 10 gives 1.5.
  return {static_cast<float>(progress) / static_cast<float>(data->TargetNum), progress >= data->TargetNum};
}

bool ObjectiveComponent::HasCompleted(bool isAllTime) const {
  // Claimed ids have left the current list, so true means that something is waiting to be claimed.
  return std::ranges::any_of(KindOf(isAllTime).current, [&](int id) { return CheckObjectiveCompleted(id, isAllTime); });
}

ObjectiveIds ObjectiveComponent::GetObjectiveStatusIdByLevel(bool isComplete) const {
  const auto select = [&](bool isAllTime) {
    std::vector<int> ids = KindOf(isAllTime).current;
    std::erase_if(ids, [&](int id) {
      // The offered ids were taken from the table's own rows, so their data is used without a null
      // check.
      return !Holds(kAdvancedByLevels, GetData(id, isAllTime)->Type) ||
             CheckObjectiveCompleted(id, isAllTime) != isComplete;
    });
    return ids;
  };
  return {select(false), select(true)};
}

ObjectiveIds ObjectiveComponent::GetObjectiveCompleteIds(const ObjectiveIds& lastNoCompleteIds) const {
  // Keeps what is complete now and was in the earlier incomplete list: with 4 and 7 incomplete
  // then, and 2 and 7 complete now, only 7 is left.
  ObjectiveIds complete = GetObjectiveStatusIdByLevel(true);
  std::erase_if(complete.daily, [&](int id) { return !Holds(lastNoCompleteIds.daily, id); });
  std::erase_if(complete.allTime, [&](int id) { return !Holds(lastNoCompleteIds.allTime, id); });
  return complete;
}

int ObjectiveComponent::GetObjectiveTypeId() const {
  if (!IsLoaded(false, "GetObjectiveTypeId")) return 0;
  // A clock set back past the first launch would otherwise name a group that does not exist. One set back at all keeps
  // the latest day's group, whose claims are the ones kept: an earlier day's would be offered again with today's
  // counts.
  const DateTime latest = std::max(DateTime::Now(), GameManager::PlayerData->LastDateTime());
  const int days = std::max((latest - GameManager::PlayerData->FirstDateTime()).Days(), 0);
  int groups = 0;
  // The highest TypeId stands for the number of groups, so a number skipped in the table would
  // give a day with an empty list.
  for (const ObjectiveData& row : daily.table->ObjectiveDatas) groups = std::max(groups, row.TypeId);
  // Groups are numbered from 1 and come round again: with 7 of them, day 0 gives 1, day 6 gives 7
  // and day 7 gives 1. The test for 0 avoids a modulo by zero when the table is empty.
  return (groups > 0 ? days % groups : days) + 1;
}

void ObjectiveComponent::RefreshDailyObjective() {
  if (!IsLoaded(false, "RefreshDailyObjective")) return;
  // The group is worked out once in the capture, because GetObjectiveTypeId walks the whole table
  // and would otherwise do so for each row.
  Offer(false, false, [group = GetObjectiveTypeId()](const ObjectiveData& row) { return row.TypeId == group; });
}

void ObjectiveComponent::RefreshAllTimeObjective(bool spawnAfter) {
  if (!IsLoaded(true, "RefreshAllTimeObjective")) return;
  // A follow-up is due once its predecessor has been claimed; being complete is not enough.
  Offer(true, spawnAfter,
        [this](const ObjectiveData& row) { return row.PreObjective == 0 || Holds(allTime.claimed, row.PreObjective); });
}

void ObjectiveComponent::Offer(bool isAllTime, bool keepCurrent,
                               const std::function<bool(const ObjectiveData&)>& isDue) {
  // Comes first, because both the loop below and the all-time condition test the claimed ids.
  LoadClaimedObjectiveIds(isAllTime);
  Kind& kind = KindOf(isAllTime);
  // After a claim the list is kept: rows still on offer hold their places and newly due ones join
  // at the end.
  if (!keepCurrent) kind.current.clear();
  for (const ObjectiveData& row : kind.table->ObjectiveDatas) {
    if (isDue(row) && !Holds(kind.current, row.ID) && !Holds(kind.claimed, row.ID)) kind.current.push_back(row.ID);
  }
  if (!keepCurrent)
    std::ranges::stable_partition(kind.current, [&](int id) { return CheckObjectiveCompleted(id, isAllTime); });
}

bool ObjectiveComponent::OnObjectiveClaim(int id, bool isAllTime) {
  // Fired before the checks, so a refused claim fires it too.
  GameManager::Event->Fire(CommonEventType::Objective);
  Kind& kind = KindOf(isAllTime);
  // A claim of an objective that is not complete is refused, so that a stale button cannot pay twice or early.
  if (!Holds(kind.current, id) || !CheckObjectiveCompleted(id, isAllTime)) return false;
  std::erase(kind.current, id);
  kind.claimed.push_back(id);
  // Must come before the refresh, which reloads the claimed ids from the preferences: an unsaved
  // claim would be lost and the objective offered again.
  SaveClaimedObjectiveIds(isAllTime);
  // Only all-time objectives have follow-ups to bring in; the daily list just gets shorter.
  if (isAllTime) RefreshAllTimeObjective(true);
  return true;
}

void ObjectiveComponent::LoadClaimedObjectiveIds(bool isAllTime) {
  std::vector<int>& claimed = KindOf(isAllTime).claimed = {};
  const std::string stored = Preferences::Instance().GetString(ClaimedKey(isAllTime));
  for (const std::string_view part : Split(stored, '_')) {
    // Repeated and unreadable parts are skipped, so "3_8_3_x" gives 3 and 8.
    if (const std::optional<int> id = ParseNumber<int>(part); id && !Holds(claimed, *id)) claimed.push_back(*id);
  }
}

void ObjectiveComponent::SaveClaimedObjectiveIds(bool isAllTime) const {
  Preferences::Instance().SetString(ClaimedKey(isAllTime), fmt::to_string(fmt::join(KindOf(isAllTime).claimed, "_")));
  // Flushed at once, so that a claim just accepted does not wait for a later write.
  Preferences::Instance().Flush();
}

}  // namespace pellor
