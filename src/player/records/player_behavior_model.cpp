/*
 * Starts the counters of the behaviour record over when the game version or the UTC day has
 * changed, and decides when the rating prompt may be offered. Refresh does the first by calling
 * the reset hooks of every section. The three offer methods share IsShowRate as their gate and
 * RecordRateOffer as their counter, so an offer granted by one closes the other two until a new
 * day resets the count.
 */
#include "player/records/player_behavior_model.h"

#include "platform/device/device.h"
#include "platform/time/periods.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {
namespace {

namespace Remote = Constant::RemoteConfig;

constexpr int kFirstRateLevel = 10;
constexpr int kLevelsBetweenMilestones = 50;
constexpr int kWinsForRatePrompt = 5;

/// The last of 10, 50, 100, 150 and so on that the level has reached; 0 before the first.
int RateMilestone(int level) {
  // Integer division rounds down to a multiple of 50: level 137 gives 2 * 50 = 100, level 37 gives
  // 0 and so falls back to 10, and level 9 gives 0.
  return std::max(level / kLevelsBetweenMilestones * kLevelsBetweenMilestones,
                  level >= kFirstRateLevel ? kFirstRateLevel : 0);
}

}  // namespace

void PlayerBehaviorModel::Refresh() {
  const std::string version = Device::Instance().AppVersion();
  const int today = (DateTime::UtcNow() - Constant::GameConfig::DateTimeMin).Days();
  // The exchange stores the new version and compares the old one. A record without a version yet
  // differs from any string, so the first refresh counts as a version change.
  const bool versionChanged = std::exchange(Data.AppVersion, version) != version;
  // Only a day later than the last that started over is new: a date flipped back and forth gives nothing at each flip.
  const bool dayChanged = MoveOnToDay(Data.RecordDateByDay, today);
  // When both have changed, a section gets both resets, since each hook clears a different set of
  // fields.
  for (PlayerDataBase* section : Data.Sections()) {
    if (versionChanged) section->IsRefreshDataByVersion();
    if (dayChanged) section->IsRefreshDataByNewDay();
  }
  // A call on the same day and version leaves the save untouched.
  if (versionChanged || dayChanged) SaveToLocal();
}

int PlayerBehaviorModel::OneVersionOpenRateCount() const {
  return GameManager::Firebase->GetInt(Remote::Can_Open_Rate_MaxCount_ByVersion,
                                       RemoteDefault::Can_Open_Rate_MaxCount_ByVersion);
}

bool PlayerBehaviorModel::IfOpenRateByLevel() const {
  return GameManager::Firebase->GetBool(Remote::If_Open_Rate_ByLevel, RemoteDefault::If_Open_Rate_ByLevel);
}

bool PlayerBehaviorModel::IfOpenRateByUnlockBg() const {
  return GameManager::Firebase->GetBool(Remote::If_Open_Rate_ByUnlockBG, RemoteDefault::If_Open_Rate_ByUnlockBG);
}

bool PlayerBehaviorModel::IfOpenRateByFiveWin() const {
  return GameManager::Firebase->GetBool(Remote::If_Open_Rate_ByFiveWin, RemoteDefault::If_Open_Rate_ByFiveWin);
}

// These are the conditions common to all three offers. A new version clears the effective rating
// and the offer count, so the prompt can come back after an update.
bool PlayerBehaviorModel::IsShowRate() const {
  return !Data.RateData.IfHaveEffectiveRate && IsShowRateByInternet() && IsCanOpenRateCountByVersion() &&
         !IsTodayHaveOpen();
}

bool PlayerBehaviorModel::IsShowRateByInternet() const { return Device::Instance().IsNetworkReachable(); }

bool PlayerBehaviorModel::IsShowRatePanelByLevel(int curLevel) {
  std::vector<int>& offered = Data.RateData.OpenRateLevels;
  const int milestone = RateMilestone(curLevel);
  if (!IsShowRate() || !IfOpenRateByLevel() || milestone <= 0) return false;
  // Only larger milestones are ever appended, so the last entry is the highest. After an offer at
  // level 120 the list ends in 100, which refuses levels up to 149 and lets 150 through. A refusal
  // records nothing, so a milestone reached while the gate was closed can still be offered at a
  // later level.
  if (!offered.empty() && offered.back() >= milestone) return false;
  offered.push_back(milestone);
  RecordRateOffer();
  return true;
}

bool PlayerBehaviorModel::IsShowRatePanelByBg() {
  if (!IsShowRate() || !IfOpenRateByUnlockBg() || !Data.RateData.IsUnlockBG) return false;
  // The unlock is used up only by a granted offer; while the gate is closed it keeps waiting.
  Data.RateData.IsUnlockBG = false;
  RecordRateOffer();
  return true;
}

bool PlayerBehaviorModel::IsShowRatePanelByTodayFiveWin() {
  PlayerRateData& rate = Data.RateData;
  if (!IsShowRate() || !IfOpenRateByFiveWin()) return false;
  if (rate.IsHaveOpenRateByFiveCount || rate.RecordWinByDaliy < kWinsForRatePrompt) return false;
  // Later wins keep the count at five or more, so this flag is what holds the offer back until the
  // next reset.
  rate.IsHaveOpenRateByFiveCount = true;
  RecordRateOffer();
  return true;
}

// Callers change their own rate fields first, so that this one save covers them as well.
void PlayerBehaviorModel::RecordRateOffer() {
  ++Data.RateData.RecordOpenRateCount;
  ++Data.RateData.TodayOpenRateCount;
  SaveToLocal();
}

void PlayerBehaviorModel::RecordWinByDaliy_Rate(int nowLevel) {
  if (nowLevel >= kFirstRateLevel) Store(Data.RateData.RecordWinByDaliy, Data.RateData.RecordWinByDaliy + 1);
}

void PlayerBehaviorModel::RecordUnlockBg(int nowLevel) {
  if (nowLevel >= kFirstRateLevel) Store(Data.RateData.IsUnlockBG, true);
}

void PlayerBehaviorModel::RecordShowDaliyGiftByToday() {
  Data.DaliyGiftData.IsShowDaliyGiftBtn = false;
  // Makes IsLockDaliyGift answer true from now on, even if it was never asked before.
  Data.DaliyGiftData.IsLockDaliyGift = true;
  SaveToLocal();
}

void PlayerBehaviorModel::RecordSkillUnlock(std::span<const TotalItemType> types) {
  auto& unlocks = Data.SkillLockData.IsSkillUnlocks;
  for (TotalItemType type : types) {
    // The test keeps the map to the kinds it started with.
    if (unlocks.Contains(type)) Change(unlocks[type], true);
  }
}

}  // namespace pellor
