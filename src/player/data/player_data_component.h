#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "platform/time/date_time.h"
#include "player/items/total_item_data.h"

namespace pellor {

/// The one way to the player's saved values. It keeps nothing itself: each call goes to a model in `player/records`,
/// which saves at once, and some also fire an event so that screens redraw. Every frame it looks for a new day.
class PlayerDataComponent final : public KestrumComponent {
 public:
  /// Also counts in the rewards that a quit left pending.
  void Init();
  void NewDayEvent();
  void RefreshPlayerBehavior();

  bool NewPlayer() const;
  void SetNewPlayer(bool value);
  bool HasOpenDebug() const;
  void SetHasOpenDebug(bool value);
  bool IsShowLogoVideo() const;
  void SetIsShowLogoVideo(bool value);
  bool MusicMuted() const;
  void SetMusicMuted(bool value);
  bool AudioMuted() const;
  void SetAudioMuted(bool value);
  bool ShakeMuted() const;
  void SetShakeMuted(bool value);
  bool KidMode() const;
  void SetKidMode(bool value);
  int Music() const;
  void SetMusic(int value);
  std::string BGMusicName() const;
  /// Empty until one is chosen.
  std::string Language() const;
  void SetLanguage(std::string_view value);

  /// The first read makes one up and saves it, and so does that of `HeadPortrait`.
  std::string PlayerName();
  void SetPlayerName(std::string_view value);
  /// Whether the player has ever entered a name. It cannot be cleared.
  bool RecordSetPlayerName() const;
  void SetRecordSetPlayerName(bool /*ignored*/ = true);
  int HeadPortrait();
  void SetHeadPortrait(int value);
  bool IsShowSettingRedPoint() const;
  void SetIsShowSettingRedPoint(bool value);
  bool IsShowHeadPortraitRedPoint() const;
  void SetIsShowHeadPortraitRedPoint(bool value);
  bool IsShowChangeImageRedPoint() const;
  void SetIsShowChangeImageRedPoint(bool value);
  bool IsShowChangeImageToggleRedPoint() const;
  void SetIsShowChangeImageToggleRedPoint(bool value);

  /// Empty when signed out.
  std::string UserID() const;
  void SetUserID(std::string_view value);
  std::string UserName() const;
  void SetUserName(std::string_view value);
  std::string LoginSdkName() const;
  /// Changes the name in memory only, on purpose: it reaches the disk with the login record's next save, which the next
  /// `SetUserID` or `SetUserName` makes. So a sign-in sets it before the id.
  void SetLoginSdkName(std::string_view value);
  DateTime FirstDateTime() const;
  /// The latest moment at which the days were counted, which a clock turned back does not move.
  DateTime LastDateTime() const;

  /// Features go through `AdsComponent`, which caches this.
  bool IsRemoveAds() const;
  void SetIsRemoveAds(bool value);
  bool IsUseMytarget() const;
  void SetIsUseMytarget(bool value);

  int MapBGImageIndex() const;
  int BGImageIndex() const;
  void SetBGImageIndex(int value);
  int TileImageIndex() const;
  void SetTileImageIndex(int value);
  bool IsOwnBGID(int id) const;
  bool IsOwnBGID(std::span<const int> ids) const;
  bool IsOwnTileID(int id) const;
  void BuyBGID(int id);
  void BuyTileID(int id);

  /// The main count and the rewards not yet shown.
  int GetItemNum(const TotalItemData& item) const;
  int CoinNum() const;
  int StarNum() const;
  bool CheckNum(const TotalItemData& item) const;
  /// The main count alone.
  int GetCurItemNum(const TotalItemData& item) const;
  void AddItemNum(const TotalItemData& item, int num);
  void AddAdditionalItem(const TotalItemData& item, int num);
  void SyncAllItemData();
  /// False, with nothing changed, when there are too few.
  bool UseItem(const TotalItemData& item, int num, bool isPlayCoinAudio = true);

  int NowLevel() const;
  void SetNowLevel(int value);
  /// The level file for a level number; 0 means the current one.
  int RealLevel(int levelNum = 0) const;
  int MaxLevel() const;
  int EachChapterLevelNum() const;
  void SetEachChapterLevelNum(int value);
  int CurChapter() const;
  int MaxChapter() const;

  bool WinLastGame() const;
  void SetWinLastGame(bool value);
  void RecordPlayerLevelWinBehavior();
  void RecordGameToMapCountByDay();
  bool IsFirstGameToMapByDay() const;

  /// Each of these three counts the offer that it grants.
  bool IsShowRateByLevel(int level);
  bool IsShowRateByWinCount();
  bool IsShowRateByUnlockBG();
  bool IsEffectiveDisplayRate() const;
  void RecordUnlockBG(int nowLevel);
  void RecordEffectiveRate();
  void RecordPlayerLevelWinByDaliy_Rate(int nowLevel);

  bool IsWatchAdsDoubleByToday() const;
  void RecordWatchAdsDoubleByToday();
  /// How many coin ads are left today.
  int DaliyWatchAdsCountByToday() const;
  bool IsCanDaliyWatchAds() const;
  void RecordDaliyWatchAdsByToday();
  bool IsShowWatchAdsPanel() const;
  void RecordIsShowWatchAdsPanel();
  bool TodayEverShowedNoAdsPanel() const;
  void SetTodayEverShowedNoAdsPanel(bool value);
  int WatchInterstitialAdTimeToday() const;
  void SetWatchInterstitialAdTimeToday(int value);
  bool LifeTimeEverShowedNoAdsPanel() const;
  void SetLifeTimeEverShowedNoAdsPanel(bool value);
  bool ShowRemoveAdsMenuWhenBackToMap() const;
  void SetShowRemoveAdsMenuWhenBackToMap(bool value);

  bool IsShowDaliyGiftByToday() const;
  /// The UTC day, counted from 2000-01-01, whose gift, spin and coins for ads are being given.
  int DailyRewardsDay() const;
  void RecordShowDaliyGiftByToday();
  /// False the first time it is ever asked.
  bool IsLockDaliyGift();
  bool IsSkillUnlock(TotalItemType type) const;
  void RecordSkillUnlock(TotalItemType type);

  int NormalTurntableCoinSpinTime() const;
  void SetNormalTurntableCoinSpinTime(int value);
  int NormalTurntableAdsSpinTime() const;
  void SetNormalTurntableAdsSpinTime(int value);
  int NormalTurntableFreeSpinTime() const;
  void SetNormalTurntableFreeSpinTime(int value);
  int NormalTurntableDailySpinTime() const;
  void SetNormalTurntableDailySpinTime(int value);
  int TurntableCoinSpinGuaranteeLevel() const;
  void SetTurntableCoinSpinGuaranteeLevel(int value);
  int TurntableCoinSpinCumulativeNumber() const;
  void SetTurntableCoinSpinCumulativeNumber(int value);
  DateTime TurntableNextAdsSpinReadyTime() const;
  void SetTurntableNextAdsSpinReadyTime(DateTime value);
  DateTime TurntableShowWarningTime() const;
  void SetTurntableShowWarningTime(DateTime value);
  /// Today's free spin is still there. The setter uses it up.
  bool IsFirstFreeTurnByDaliy() const;
  void SetIsFirstFreeTurnByDaliy(bool /*ignored*/ = false);

  bool IsHaveShowStory(int chapterId, int buildSchedule) const;
  void RecordShowStoryData(int chapterId, int buildSchedule);
  bool NotificationForbidden() const;
  void SetNotificationForbidden(bool value);
  DateTime NotificationScheduledWeek() const;
  void SetNotificationScheduledWeek(DateTime value);
  int LastNotificationRandomNum() const;
  void SetLastNotificationRandomNum(int value);

  int GetHighestFinishedDecorationAreaID() const;
  int GetMinCommingSoonAreaID() const;
  int DecorationAreaID() const;
  int OperatingAreaFinishDecorationCount() const;
  bool CheckTargetAreaIsComplete(int areaID) const;
  bool GetTargetAreaGetReward(int targetAreaID) const;
  bool InAreaCompleteAnim() const;
  void SetInAreaCompleteAnim(bool value);

 private:
  void Update() override { RefreshDate(); }
  void RefreshDate();
};

}  // namespace pellor
