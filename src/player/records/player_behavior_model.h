/*
 * Reads and writes the sections of one saved record through small getters and recorders. The
 * getters report what was last recorded or reset, so Refresh has to run before them for a daily
 * answer to hold for the present day. For the rating prompt, IsShowRate checks the common
 * conditions, and the three IsShowRatePanel methods add their own trigger. Those three change the
 * record when they answer true, so they are to be called only when the prompt will really be
 * shown.
 */
#pragma once

#include <span>

#include "player/data/base_model.h"
#include "player/records/player_behavior_model_data.h"

namespace pellor {

/// The counters and flags behind prompts, guides and daily limits.
class PlayerBehaviorModel final : public BaseModel<PlayerBehaviorModel, PlayerBehaviorModelData> {
 public:
  /// Applies the resets that a new version or a new UTC day calls for.
  void Refresh();

  /// Waits for the next save.
  void RecordTodayWinCount() { ++Data.LevelData.TodayWinCount; }
  // A new day clears this count, but a new version does not; the win count above is cleared by
  // both.
  void RecordGameToMapCount() { Store(Data.LevelData.GameToMapCountByDay, Data.LevelData.GameToMapCountByDay + 1); }
  bool GetIfWinLastGame() const { return Data.LevelData.WinLastGame; }
  // The field is not among the saved members of its section, so the answer is false again at the
  // start of a run.
  void RecordWinLastGame(bool value) { Store(Data.LevelData.WinLastGame, value); }

  int OneVersionOpenRateCount() const;
  bool IfOpenRateByLevel() const;
  bool IfOpenRateByUnlockBg() const;
  bool IfOpenRateByFiveWin() const;
  bool IsShowRate() const;
  bool IsShowRateByInternet() const;
  // With a limit of 2, offers pass at counts 0 and 1 and stop at 2, until a new version sets the
  // count back to 0. A limit of 0 turns the prompt off.
  bool IsCanOpenRateCountByVersion() const { return Data.RateData.RecordOpenRateCount < OneVersionOpenRateCount(); }
  // Counts offers from all three triggers together, which limits the prompt to one a day.
  bool IsTodayHaveOpen() const { return Data.RateData.TodayOpenRateCount > 0; }
  /// Each of these three counts the offer that it grants.
  bool IsShowRatePanelByLevel(int curLevel);
  bool IsShowRatePanelByBg();
  bool IsShowRatePanelByTodayFiveWin();
  // Wins below level 10 do not count towards the five: a call with 9 changes nothing, a call with
  // 10 adds one.
  void RecordWinByDaliy_Rate(int nowLevel);
  // Like the win count, this starts at level 10. The flag then waits for IsShowRatePanelByBg to
  // use it up.
  void RecordUnlockBg(int nowLevel);
  // Stops all three offers until a new version clears the flag.
  void RecordEffectiveDisplay() { Store(Data.RateData.IfHaveEffectiveRate, true); }

  // The guide flags only go from false to true, and no reset touches them, so a guide once
  // recorded stays recorded across days and versions.
  bool HasShownGamePlayGuide() const { return Data.GuideData.HasShownGamePlayGuide; }
  void RecordGamePlayGuide() { Store(Data.GuideData.HasShownGamePlayGuide, true); }
  bool HasShownHelpFirstGuide() const { return Data.GuideData.HasShownHelpFirstGuide; }
  void RecordHelpFirstGuide() { Store(Data.GuideData.HasShownHelpFirstGuide, true); }
  bool HasShownHelpSecondGuide() const { return Data.GuideData.HasShownHelpSecondGuide; }
  void RecordHelpSecondGuide() { Store(Data.GuideData.HasShownHelpSecondGuide, true); }
  bool HasShownObjectiveGuide() const { return Data.GuideData.HasShownObjectiveGuide; }
  void RecordObjectiveGuide() { Store(Data.GuideData.HasShownObjectiveGuide, true); }
  bool HasShownEarnMoreStarGuide() const { return Data.GuideData.HasShownEarnMoreStarGuide; }
  void RecordEarnMoreStarGuide() { Store(Data.GuideData.HasShownEarnMoreStarGuide, true); }
  bool HasShownDailyWatchAdsGuide() const { return Data.GuideData.HasShownDailyWatchAdsGuide; }
  void RecordDailyWatchAdsGuide() { Store(Data.GuideData.HasShownDailyWatchAdsGuide, true); }

  // True while the doubling is still to be had today: each new day sets the flag, and recording
  // the use clears it.
  bool IsWatchAdsDoubleByToday() const { return Data.AdsData.IsWatchAdsDouble; }
  void RecordWatchAdsDoubleByToday() { Store(Data.AdsData.IsWatchAdsDouble, false); }
  bool IsCanDaliyWatchAds() const { return Data.AdsData.WatchDaliyAdsCountByDay > 0; }
  // Counts down what is left and has no floor of its own, so IsCanDaliyWatchAds is to be asked
  // first. Five recordings take the day's 5 to 0, and that answer turns false.
  void RecordDaliyWatchAdsByToday() {
    Store(Data.AdsData.WatchDaliyAdsCountByDay, Data.AdsData.WatchDaliyAdsCountByDay - 1);
  }
  // No reset touches this one; it keeps the last recorded value.
  bool IsShowWatchAdsPanel() const { return Data.AdsData.IsShowWatchAdsPanel; }
  void RecordIsShowWatchAdsPanel(bool isShow) { Store(Data.AdsData.IsShowWatchAdsPanel, isShow); }
  void RecordTodayEverShowedNoAdsPanel(bool value) { Store(Data.AdsData.TodayEverShowedNoAdsPanel, value); }
  // Takes the new total for the day, not an amount to add.
  void RecordWatchInterstitialAdTimeToday(int value) { Store(Data.AdsData.WatchInterstitialAdTimeToday, value); }
  // Unlike the flag for today, this one outlives the day.
  void RecordEverShowedNoAdsPanel(bool value) { Store(Data.AdsData.LifeTimeEverShowedNoAdsPanel, value); }

  // Set by each new day and cleared by RecordShowDaliyGiftByToday.
  bool IsShowDaliyGiftByToday() const { return Data.DaliyGiftData.IsShowDaliyGiftBtn; }
  void RecordShowDaliyGiftByToday();
  /// False the first time it is ever asked.
  bool IsLockDaliyGift() { return !Change(Data.DaliyGiftData.IsLockDaliyGift, true); }

  // The leaderboard values have no daily or version reset and change only when a caller records
  // them. Recording a current rank does not move the old one to the last rank, so a caller that
  // needs both must read the old one first. The same goes for the two scores.
  int GetLeaderBoardCurrentRank() const { return Data.PersonRankBehaviourData.CurrentRank; }
  void RecordLeaderBoardCurrentRank(int rank) { Store(Data.PersonRankBehaviourData.CurrentRank, rank); }
  int GetLeaderBoardLastRank() const { return Data.PersonRankBehaviourData.LastRank; }
  void RecordLeaderBoardLastRank(int rank) { Store(Data.PersonRankBehaviourData.LastRank, rank); }
  LeaderBoardLevel GetLeaderBoardCurLevel() const { return Data.PersonRankBehaviourData.CurLeaderBoardLevel; }
  void RecordLeaderBoardCurLevel(LeaderBoardLevel level) {
    Store(Data.PersonRankBehaviourData.CurLeaderBoardLevel, level);
  }
  LeaderBoardState GetLeaderBoardCurState() const { return Data.PersonRankBehaviourData.TaskState; }
  void RecordLeaderBoardCurState(LeaderBoardState state) { Store(Data.PersonRankBehaviourData.TaskState, state); }
  DateTime GetLeaderBoardEndTime() const { return Data.PersonRankBehaviourData.EndTime; }
  void RecordLeaderBoardEndTime(DateTime time) { Store(Data.PersonRankBehaviourData.EndTime, time); }
  int GetLeaderBoardLevelPass() const { return Data.PersonRankBehaviourData.LevelPass; }
  void RecordLeaderBoardLevelPass(int level) { Store(Data.PersonRankBehaviourData.LevelPass, level); }
  int GetLeaderBoardScore() const { return Data.PersonRankBehaviourData.Score; }
  void RecordLeaderBoardScore(int score) { Store(Data.PersonRankBehaviourData.Score, score); }
  int GetLeaderBoardLastScore() const { return Data.PersonRankBehaviourData.LastScore; }
  void RecordLeaderBoardLastScore(int score) { Store(Data.PersonRankBehaviourData.LastScore, score); }
  bool HasShownPersonRankEntranceBtn() const { return Data.PersonRankBehaviourData.HasShownEntranceBtn; }
  void RecordHasShownPersonRankEntranceBtn(bool isShow) {
    Store(Data.PersonRankBehaviourData.HasShownEntranceBtn, isShow);
  }

  // The spin recorders replace the count instead of adding to it, so one more spin means recording
  // the value read plus one. A new UTC day sets all four counts to 0.
  int GetTurntableNormalCoinSpinTime() const { return Data.TurntableData.NormalTurntableCoinSpinTime; }
  void RecordTurntableNormalCoinSpinTime(int time) { Store(Data.TurntableData.NormalTurntableCoinSpinTime, time); }
  int GetTurntableNormalAdsSpinTime() const { return Data.TurntableData.NormalTurntableAdsSpinTime; }
  void RecordTurntableNormalAdsSpinTime(int time) { Store(Data.TurntableData.NormalTurntableAdsSpinTime, time); }
  int GetTurntableNormalFreeSpinTime() const { return Data.TurntableData.NormalTurntableFreeSpinTime; }
  void RecordTurntableNormalFreeSpinTime(int time) { Store(Data.TurntableData.NormalTurntableFreeSpinTime, time); }
  int GetTurntableNormalDailySpinTime() const { return Data.TurntableData.NormalTurntableDailySpinTime; }
  void RecordTurntableNormalDailySpinTime(int time) { Store(Data.TurntableData.NormalTurntableDailySpinTime, time); }
  // This level and the cumulative number below carry over from day to day, while the spin counts
  // start over.
  int GetTurntableCoinSpinGuaranteeLevel() const { return Data.TurntableData.TurntableCoinSpinGuaranteeLevel; }
  void RecordTurntableCoinSpinGuaranteeLevel(int level) {
    Store(Data.TurntableData.TurntableCoinSpinGuaranteeLevel, level);
  }
  int GetTurntableCoinSpinCumulativeNumber() const { return Data.TurntableData.TurntableCoinSpinCumulativeNumber; }
  void RecordTurntableCoinSpinCumulativeNumber(int number) {
    Store(Data.TurntableData.TurntableCoinSpinCumulativeNumber, number);
  }
  // A new day sets this and the warning time back to DateTimeMin, so neither is carried into the
  // next day.
  DateTime GetTurntableNextAdsSpinReadyTime() const { return Data.TurntableData.TurntableNextAdsSpinReadyTime; }
  void RecordTurntableNextAdsSpinReadyTime(DateTime time) {
    Store(Data.TurntableData.TurntableNextAdsSpinReadyTime, time);
  }
  DateTime GetTurntableShowWarningTime() const { return Data.TurntableData.TurntableShowWarningTime; }
  void RecordTurntableShowWarningTime(DateTime time) { Store(Data.TurntableData.TurntableShowWarningTime, time); }
  // True from the start of a UTC day until RecordFirstFreeTrun is called.
  bool IsFirstFreeTurnByDaliy() const { return Data.TurntableData.IsFirstFreeByDaliy; }
  void RecordFirstFreeTrun() { Change(Data.TurntableData.IsFirstFreeByDaliy, false); }

  // Nothing in this class locks a kind again once it is unlocked.
  bool IsSkillUnlock(TotalItemType type) const { return Data.SkillLockData.IsSkillUnlocks.Get(type); }
  /// Kinds that are not props are ignored.
  void RecordSkillUnlock(std::span<const TotalItemType> types);

 private:
  // Counts one granted offer towards both the version limit and the daily one, then saves.
  void RecordRateOffer();
};

}  // namespace pellor
