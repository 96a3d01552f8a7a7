/*
 * Describes the saved behaviour record as sections that each know their own resets.
 * PlayerBehaviorModelData holds the sections by value and hands out pointers to them through
 * Sections, so that the model can run the version and day hooks without knowing the concrete
 * types. A field that no hook touches keeps its value across days and versions. A field missing
 * from SAVED_MEMBERS is not part of the saved data and starts from its default in each run.
 */
#pragma once

#include "framework/constant.h"
#include "player/data/record_format.h"
#include "player/items/total_item_data.h"

namespace pellor {

/// A section of the behaviour record. It says what starts over with a new version of the game and with a new UTC day.
struct PlayerDataBase {
  // Both hooks do nothing by default, so a section that never starts over, such as the guides,
  // needs no override.
  virtual void IsRefreshDataByVersion() {}
  virtual void IsRefreshDataByNewDay() {}

 protected:
  // Protected and not virtual: sections are members of the record, and nobody may delete one
  // through this base.
  ~PlayerDataBase() = default;
};

struct PlayerLevelData final : PlayerDataBase {
  void IsRefreshDataByVersion() override { TodayWinCount = 0; }
  // WinLastGame is left alone, as it tells of the last game and not of a day.
  void IsRefreshDataByNewDay() override { TodayWinCount = GameToMapCountByDay = 0; }

  int TodayWinCount = 0;
  int GameToMapCountByDay = 0;
  // Lasts for the run only, as it is not in the saved list.
  bool WinLastGame = false;

  SAVED_MEMBERS(TodayWinCount, GameToMapCountByDay)
};

struct PlayerRateData final : PlayerDataBase {
  // TodayOpenRateCount stays, so an update on a day that already had an offer does not bring a
  // second one that day. OpenRateLevels stays too, so a milestone is not offered again in a later
  // version.
  void IsRefreshDataByVersion() override {
    IfHaveEffectiveRate = IsHaveOpenRateByFiveCount = false;
    RecordOpenRateCount = RecordWinByDaliy = 0;
  }
  // RecordOpenRateCount stays, because its limit holds for a whole version.
  void IsRefreshDataByNewDay() override {
    IsHaveOpenRateByFiveCount = false;
    RecordWinByDaliy = TodayOpenRateCount = 0;
  }

  /// The milestones at which the rating prompt was offered.
  std::vector<int> OpenRateLevels;
  // Offers granted since the last version change.
  int RecordOpenRateCount = 0;
  /// The player has rated.
  bool IfHaveEffectiveRate = false;
  // Today's offer for five wins has been granted.
  bool IsHaveOpenRateByFiveCount = false;
  // Wins since the last reset, by day or version, counted from level 10 on.
  int RecordWinByDaliy = 0;
  int TodayOpenRateCount = 0;
  // A background was unlocked and no prompt has been offered for it yet. It is not saved, so an
  // unused one ends with the run.
  bool IsUnlockBG = false;

  SAVED_MEMBERS(OpenRateLevels, RecordOpenRateCount, IfHaveEffectiveRate, IsHaveOpenRateByFiveCount, RecordWinByDaliy,
                TodayOpenRateCount)
};

struct PlayerGuideData final : PlayerDataBase {
  bool HasShownGamePlayGuide = false;
  bool HasShownHelpFirstGuide = false;
  bool HasShownHelpSecondGuide = false;
  bool HasShownObjectiveGuide = false;
  bool HasShownEarnMoreStarGuide = false;
  bool HasShownDailyWatchAdsGuide = false;

  SAVED_MEMBERS(HasShownGamePlayGuide, HasShownHelpFirstGuide, HasShownHelpSecondGuide, HasShownObjectiveGuide,
                HasShownEarnMoreStarGuide, HasShownDailyWatchAdsGuide)
};

struct PlayerAdsData final : PlayerDataBase {
  static constexpr int kCoinAdsPerDay = 5;

  // IsShowWatchAdsPanel and the lifetime flag are meant to last, so they are not reset here.
  void IsRefreshDataByNewDay() override {
    IsWatchAdsDouble = true;
    TodayEverShowedNoAdsPanel = false;
    WatchDaliyAdsCountByDay = kCoinAdsPerDay;
    WatchInterstitialAdTimeToday = 0;
  }

  // True means that today's doubling has not been used.
  bool IsWatchAdsDouble = true;
  /// How many are left.
  int WatchDaliyAdsCountByDay = kCoinAdsPerDay;
  int WatchInterstitialAdTimeToday = 0;
  bool TodayEverShowedNoAdsPanel = false;
  bool IsShowWatchAdsPanel = true;
  bool LifeTimeEverShowedNoAdsPanel = false;
  // Not in the saved list, so it holds for the present run only.
  bool ShowRemoveAdsMenuWhenBackToMap = false;

  SAVED_MEMBERS(IsWatchAdsDouble, WatchDaliyAdsCountByDay, WatchInterstitialAdTimeToday, TodayEverShowedNoAdsPanel,
                IsShowWatchAdsPanel, LifeTimeEverShowedNoAdsPanel)
};

struct PlayerDaliyGiftData final : PlayerDataBase {
  // IsLockDaliyGift is not reset, since it records that the gift was ever shown.
  void IsRefreshDataByNewDay() override { IsAutoShowDaliyGift = IsShowDaliyGiftBtn = true; }

  /// The gift has been shown at least once.
  bool IsLockDaliyGift = false;
  bool IsAutoShowDaliyGift = true;
  /// Today's is still to be taken.
  bool IsShowDaliyGiftBtn = true;

  SAVED_MEMBERS(IsLockDaliyGift, IsAutoShowDaliyGift, IsShowDaliyGiftBtn)
};

enum class LeaderBoardLevel { Novice, Initiate, Apprentice, Expert, Master, GrandMaster };
enum class LeaderBoardState { None, Playing, LevelUp, Finished, End };

/// The standing in the old leaderboard. Only `HasShownEntranceBtn` is the league's.
struct PersonRankBehaviourData final : PlayerDataBase {
  int CurrentRank = 0;
  int LastRank = 0;
  int LevelPass = 0;
  int Score = 0;
  int LastScore = 0;
  bool HasShownEntranceBtn = false;
  LeaderBoardLevel CurLeaderBoardLevel = LeaderBoardLevel::Novice;
  LeaderBoardState TaskState = LeaderBoardState::None;
  DateTime EndTime;

  SAVED_MEMBERS(CurrentRank, LastRank, LevelPass, Score, LastScore, HasShownEntranceBtn, CurLeaderBoardLevel, TaskState,
                EndTime)
};

struct TurntableData final : PlayerDataBase {
  // The guarantee level and the cumulative number are left as they are, so progress on coin spins
  // goes on across days.
  void IsRefreshDataByNewDay() override {
    NormalTurntableCoinSpinTime = NormalTurntableAdsSpinTime = 0;
    NormalTurntableFreeSpinTime = NormalTurntableDailySpinTime = 0;
    TurntableNextAdsSpinReadyTime = TurntableShowWarningTime = Constant::GameConfig::DateTimeMin;
    IsFirstFreeByDaliy = true;
  }

  /// Today's spins.
  int NormalTurntableCoinSpinTime = 0;
  // Each kind of spin has its own count, so that one kind does not use up another's.
  int NormalTurntableAdsSpinTime = 0;
  int NormalTurntableFreeSpinTime = 0;
  int NormalTurntableDailySpinTime = 0;
  int TurntableCoinSpinGuaranteeLevel = 1;
  int TurntableCoinSpinCumulativeNumber = 0;
  DateTime TurntableNextAdsSpinReadyTime;
  DateTime TurntableShowWarningTime;
  // The first free turn of the day is still to be taken.
  bool IsFirstFreeByDaliy = true;

  SAVED_MEMBERS(NormalTurntableCoinSpinTime, NormalTurntableAdsSpinTime, NormalTurntableFreeSpinTime,
                NormalTurntableDailySpinTime, TurntableCoinSpinGuaranteeLevel, TurntableCoinSpinCumulativeNumber,
                TurntableNextAdsSpinReadyTime, TurntableShowWarningTime, IsFirstFreeByDaliy)
};

struct SkillLockData final : PlayerDataBase {
  // These are the kinds that RecordSkillUnlock accepts; a new prop has to be added here before it
  // can be unlocked. All start locked.
  InsertionMap<TotalItemType, bool> IsSkillUnlocks{{TotalItemType::Prop_Back, false},
                                                   {TotalItemType::Prop_Absorb, false},
                                                   {TotalItemType::Prop_Grab, false},
                                                   {TotalItemType::Prop_ChangePos, false},
                                                   {TotalItemType::Prop_AddOneStep, false}};

  SAVED_MEMBERS(IsSkillUnlocks)
};

struct PlayerBehaviorModelData {
  // The pointers lead into this very object, so they are built anew at each call; kept ones would
  // go on pointing at the old record after a copy. The size has to match the list: with a larger
  // one, the rest would be null pointers, which Refresh would call through.
  std::array<PlayerDataBase*, 8> Sections() {
    return {&LevelData,     &RateData,     &GuideData, &AdsData, &DaliyGiftData, &PersonRankBehaviourData,
            &TurntableData, &SkillLockData};
  }

  /// As of the last refresh.
  std::optional<std::string> AppVersion;
  /// Whole UTC days from 2000-01-01 to the last refresh.
  int RecordDateByDay = 0;
  PlayerLevelData LevelData;
  PlayerRateData RateData;
  PlayerGuideData GuideData;
  PlayerAdsData AdsData;
  PlayerDaliyGiftData DaliyGiftData;
  // The member has the same name as its type, so the type is written with its namespace to keep
  // the two apart.
  pellor::PersonRankBehaviourData PersonRankBehaviourData;
  pellor::TurntableData TurntableData;
  pellor::SkillLockData SkillLockData;

  // A new section belongs both here, to be saved, and in Sections, to be reset.
  SAVED_MEMBERS(AppVersion, RecordDateByDay, LevelData, RateData, GuideData, AdsData, DaliyGiftData,
                PersonRankBehaviourData, TurntableData, SkillLockData)
};

}  // namespace pellor
