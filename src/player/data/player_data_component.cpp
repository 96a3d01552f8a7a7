/*
 * Forwards reads and writes of the player's values to shared model instances and adds what lies
 * outside a single model: events, hooks, a sound and first-use defaults. Time drives one path:
 * RefreshDate asks the date model, which calls back NewDayEvent, which refreshes the behaviour
 * record and then tells the hook's listeners. Spending drives another: UseItem lets the item model
 * accept or refuse, and only after that fires an event. The getters that are not const may change
 * a record, so asking twice can differ from asking once.
 */
#include "player/data/player_data_component.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "player/data/player_data_events.h"
#include "player/data/player_data_hooks.h"
#include "player/records/ads_model.h"
#include "player/records/bg_model.h"
#include "player/records/common_model.h"
#include "player/records/date_model.h"
#include "player/records/item_model.h"
#include "player/records/level_model.h"
#include "player/records/notification_model.h"
#include "player/records/player_behavior_model.h"
#include "player/records/player_login_model.h"
#include "player/records/story_model.h"

namespace pellor {
namespace {

// Portraits drawn at random are numbered from 1 to this count. 0 is kept free, since HeadPortrait
// reads it as "none chosen yet".
constexpr int kAvatarCount = 9;

// These helpers look the instance up on each call and return a reference, so a write through one
// is seen by whoever else uses the same model.
CommonModel& Common() { return CommonModel::Instance(); }
PlayerLoginModel& Login() { return PlayerLoginModel::Instance(); }
BGModel& Looks() { return BGModel::Instance(); }
ItemModel& Items() { return ItemModel::Instance(); }
LevelModel& Levels() { return LevelModel::Instance(); }
PlayerBehaviorModel& Behavior() { return PlayerBehaviorModel::Instance(); }
NotificationModel& Notifications() { return NotificationModel::Instance(); }
// Decoration progress comes from the hooks as an interface, not from a record model, so the code
// here depends on that interface alone.
IDecorationProgress& Decoration() { return PlayerDataHooks::Instance().decoration(); }

}  // namespace

// Update calls this every frame, so it has to stay cheap. The callback holds a plain pointer to
// this component, which must therefore still exist whenever the date model calls it.
void PlayerDataComponent::RefreshDate() {
  DateModel::Instance().RefreshDate([this] { NewDayEvent(); });
}

// The behaviour record is refreshed before the date is checked. If the date check then reports a
// new day, NewDayEvent refreshes it again, so Behavior().Refresh() has to tolerate running twice
// in one launch.
void PlayerDataComponent::Init() {
  RefreshPlayerBehavior();
  RefreshDate();
  // No show runs at launch, so rewards still pending were granted by one that a quit cut short: count them in now.
  SyncAllItemData();
}
// The refresh comes before the hook on purpose to be kept: listeners that read daily counters
// through this class then find them already brought up to the new day. Swapped, they could read
// yesterday's values.
void PlayerDataComponent::NewDayEvent() {
  RefreshPlayerBehavior();
  PlayerDataHooks::Instance().onNewDay.Emit();
}
void PlayerDataComponent::RefreshPlayerBehavior() { Behavior().Refresh(); }

bool PlayerDataComponent::NewPlayer() const { return Common().Data.NewPlayer; }
// Reads take a field from Data, but writes go through a method of the model, because saving
// happens there. Assigning to Data from here would change the value in memory only.
void PlayerDataComponent::SetNewPlayer(bool value) { Common().SetNewPlayer(value); }
bool PlayerDataComponent::HasOpenDebug() const { return Common().Data.HasOpenDebug; }
void PlayerDataComponent::SetHasOpenDebug(bool value) { Common().SetOpenDebug(value); }
bool PlayerDataComponent::IsShowLogoVideo() const { return Common().Data.IsShowLogoVideo; }
void PlayerDataComponent::SetIsShowLogoVideo(bool value) { Common().SetShowLogoVideo(value); }
bool PlayerDataComponent::MusicMuted() const { return Common().Data.IsMusicMuted; }
void PlayerDataComponent::SetMusicMuted(bool value) { Common().SetMusicMuted(value); }
bool PlayerDataComponent::AudioMuted() const { return Common().Data.IsAudioMuted; }
void PlayerDataComponent::SetAudioMuted(bool value) { Common().SetAudioMuted(value); }
bool PlayerDataComponent::ShakeMuted() const { return Common().Data.IsShakeMuted; }
void PlayerDataComponent::SetShakeMuted(bool value) { Common().SetShakeMuted(value); }
bool PlayerDataComponent::KidMode() const { return Common().Data.IsKidMode; }
// The model's method speaks of muting, but the value is passed on as it is, not inverted: true
// asks for kid mode on.
void PlayerDataComponent::SetKidMode(bool value) { Common().SetKidMuted(value); }
int PlayerDataComponent::Music() const { return Common().Data.Music; }
void PlayerDataComponent::SetMusic(int value) { Common().SetMusicIndex(value); }
// The 0 is part of the text and not padding, so index 3 gives "Casual Game Music 03", while a
// two-digit index such as 10 would give "Casual Game Music 010". The result has to match the name
// of a sound exactly.
std::string PlayerDataComponent::BGMusicName() const { return fmt::format("Casual Game Music 0{0}", Music()); }
std::string PlayerDataComponent::Language() const { return Common().Data.Language.value_or(""); }
void PlayerDataComponent::SetLanguage(std::string_view value) { Common().SetLanguage(value); }

// A name never set and an empty one are treated alike, so storing an empty name makes the next
// read draw a new one. A draw of 7 is padded to three digits and becomes "User007". Saving it at
// once keeps the name the same on later reads.
std::string PlayerDataComponent::PlayerName() {
  if (Common().Data.PlayerName.value_or("").empty()) {
    // From 1: the league names its unnamed players User001 to User999.
    SetPlayerName(fmt::format("User{:03}", Random::Shared().Range(1, 1000)));
  }
  // The dereference needs a stored name. Either the check above found one that is not empty, or
  // SetPlayerName has just been given one.
  return *Common().Data.PlayerName;
}
void PlayerDataComponent::SetPlayerName(std::string_view value) { Common().SetPlayerName(value); }
bool PlayerDataComponent::RecordSetPlayerName() const { return Common().Data.IsSetPlayerName; }
// The argument is dropped, so passing false records the name input just as true does.
void PlayerDataComponent::SetRecordSetPlayerName(bool /*ignored*/) { Common().RecordPlayerNameInput(); }
int PlayerDataComponent::HeadPortrait() {
  // The upper bound of Range is exclusive, hence the + 1: Range(1, 10) draws from 1 to 9 and can
  // never return the 0 that means unset. The draw goes through SetHeadPortrait, so a first read
  // can also fire the change event.
  if (Common().Data.HeadPortrait == 0) SetHeadPortrait(Random::Shared().Range(1, kAvatarCount + 1));
  return Common().Data.HeadPortrait;
}
void PlayerDataComponent::SetHeadPortrait(int value) {
  // The model's answer decides whether screens are told, so the event must stay behind the call.
  // It carries no number; a listener reads HeadPortrait for the new one.
  if (Common().SetHeadPortrait(value)) GameManager::Event->Fire(CommonEventType::ChangeHeadPortrait);
}
bool PlayerDataComponent::IsShowSettingRedPoint() const { return Common().Data.IsShowSettingRedPoint; }
void PlayerDataComponent::SetIsShowSettingRedPoint(bool value) { Common().SetIsShowSettingRedPoint(value); }
bool PlayerDataComponent::IsShowHeadPortraitRedPoint() const { return Common().Data.IsShowHeadPortraitRedPoint; }
void PlayerDataComponent::SetIsShowHeadPortraitRedPoint(bool value) { Common().SetIsShowHeadPortraitRedPoint(value); }
bool PlayerDataComponent::IsShowChangeImageRedPoint() const { return Common().Data.IsShowChangeImageRedPoint; }
void PlayerDataComponent::SetIsShowChangeImageRedPoint(bool value) { Common().SetIsShowChangeImageRedPoint(value); }
bool PlayerDataComponent::IsShowChangeImageToggleRedPoint() const {
  return Common().Data.IsShowChangeImageToggleRedPoint;
}
void PlayerDataComponent::SetIsShowChangeImageToggleRedPoint(bool value) {
  Common().SetIsShowChangeImageToggleRedPoint(value);
}

// An id that was never stored and one stored as empty both come back as "", so callers need only
// one test for a signed-out player.
std::string PlayerDataComponent::UserID() const { return Login().Data.UserID.value_or(""); }
void PlayerDataComponent::SetUserID(std::string_view value) { Login().SetUserID(value); }
std::string PlayerDataComponent::UserName() const { return Login().Data.UserName.value_or(""); }
void PlayerDataComponent::SetUserName(std::string_view value) { Login().SetUserName(value); }
std::string PlayerDataComponent::LoginSdkName() const { return Login().Data.LoginSdkName.value_or(""); }
void PlayerDataComponent::SetLoginSdkName(std::string_view value) { Login().Data.LoginSdkName = value; }
DateTime PlayerDataComponent::FirstDateTime() const { return DateModel::Instance().Data.FirstLoginDate; }
DateTime PlayerDataComponent::LastDateTime() const { return DateModel::Instance().Data.LastLoginDate; }

bool PlayerDataComponent::IsRemoveAds() const { return AdsModel::Instance().Data.IsRemoveAds; }
void PlayerDataComponent::SetIsRemoveAds(bool value) { AdsModel::Instance().SetRemoveAds(value); }
bool PlayerDataComponent::IsUseMytarget() const { return AdsModel::Instance().Data.IsUseMytarget; }
void PlayerDataComponent::SetIsUseMytarget(bool value) { AdsModel::Instance().SetUseMytarget(value); }

int PlayerDataComponent::MapBGImageIndex() const { return Looks().Data.MapBGImage; }
int PlayerDataComponent::BGImageIndex() const { return Looks().Data.BGImageID; }
void PlayerDataComponent::SetBGImageIndex(int value) {
  // This event carries the new background id, unlike the tile event below, whose listeners have to
  // ask TileImageIndex. As there, nothing is fired unless the model's setter returns true.
  if (Looks().SetBGImageID(value)) GameManager::Event->Fire(CommonEventType::ChangBGImageID, value);
}
int PlayerDataComponent::TileImageIndex() const { return Looks().GetTileId(); }
void PlayerDataComponent::SetTileImageIndex(int value) {
  if (Looks().SetTileIconID(value)) GameManager::Event->Fire(CommonEventType::ChangeTileIconID);
}
bool PlayerDataComponent::IsOwnBGID(int id) const { return Looks().IsOwnBGID(id); }
bool PlayerDataComponent::IsOwnBGID(std::span<const int> ids) const { return Looks().IsOwnBGID(ids); }
bool PlayerDataComponent::IsOwnTileID(int id) const { return Looks().IsOwnTileID(id); }
void PlayerDataComponent::BuyBGID(int id) { Looks().BuyBGID(id); }
// Unlike BuyBGID, a tile purchase is announced. The event carries no id, so a listener cannot tell
// from it which tile was bought. No price is taken here either: paying is a separate UseItem call.
void PlayerDataComponent::BuyTileID(int id) {
  GameManager::Event->Fire(CommonEventType::BuyTileID);
  Looks().BuyTileID(id);
}

// With 100 in the main count and 20 pending, this gives 120 where GetCurItemNum gives 100. Use
// this one for what the player owns, and the other for a bar that has yet to count the reward up.
int PlayerDataComponent::GetItemNum(const TotalItemData& item) const { return Items().GetItemTotalNum(item.Type()); }
int PlayerDataComponent::CoinNum() const { return GetItemNum(TotalItemData::Coin); }
int PlayerDataComponent::StarNum() const { return GetItemNum(TotalItemData::Star); }
bool PlayerDataComponent::CheckNum(const TotalItemData& item) const { return Items().CheckNum(item.Type()); }
int PlayerDataComponent::GetCurItemNum(const TotalItemData& item) const { return Items().GetItem(item.Type()); }
void PlayerDataComponent::AddItemNum(const TotalItemData& item, int num) { Items().AddItem(item.Type(), num); }
void PlayerDataComponent::AddAdditionalItem(const TotalItemData& item, int num) {
  // The amount stays pending, apart from the main count, until SyncAllItemData counts it in. A
  // show that adds rewards this way has to end with that call; if a quit prevents it, Init makes
  // up for it at the next launch.
  Items().AddAdditionalItem(item.Type(), num);
}
void PlayerDataComponent::SyncAllItemData() { Items().SyncAllItemData(); }
// The model checks and deducts first, and a refusal returns before any sound or event, so
// listeners never hear of a purchase that failed. Callers must test the result before handing over
// what was bought.
bool PlayerDataComponent::UseItem(const TotalItemData& item, int num, bool isPlayCoinAudio) {
  if (!Items().UseItem(item.Type(), num)) return false;
  if (item == TotalItemData::Coin) {
    // Something that costs 0 makes no sound, but the event below is still fired, with a change of
    // 0, which its receivers take as a plain redraw.
    if (num > 0 && isPlayCoinAudio) SoundExtension::PlayAudio("SFX_SpendCoin");
    // The sign is flipped because the event reports the change and not the price: spending 50
    // coins sends -50. No fly receiver is given, as no coin flies when spending.
    GameManager::Event->Fire(CoinNumChangeEventArgs{-num});
  } else if (item == TotalItemData::Star) {
    // The star event holds no amount, so its listeners read the new count from StarNum.
    GameManager::Event->Fire(StarNumRefreshEventArgs{});
  } else {
    // Items other than coins and stars share this event, which names neither the item nor the
    // amount. A listener has to read again whichever counts it shows.
    GameManager::Event->Fire(CommonEventType::None);
  }
  return true;
}

int PlayerDataComponent::NowLevel() const { return Levels().Data.Level; }
void PlayerDataComponent::SetNowLevel(int value) {
  // The hook is emitted while the record still holds the old level, so a handler can read through
  // NowLevel what is being left. It is also emitted when the new value equals the old one, since
  // nothing here compares them.
  PlayerDataHooks::Instance().onLevelChanging.Emit();
  Levels().SetLevelNum(value);
}
int PlayerDataComponent::RealLevel(int levelNum) const { return Levels().RealLevel(levelNum); }
int PlayerDataComponent::MaxLevel() const { return LevelModel::MaxLevel; }
int PlayerDataComponent::EachChapterLevelNum() const { return Levels().EachChapterLevelNum; }
// This number sits on the model itself, beside Data and not inside it, and is assigned directly
// without a method that could check it.
void PlayerDataComponent::SetEachChapterLevelNum(int value) { Levels().EachChapterLevelNum = value; }
int PlayerDataComponent::CurChapter() const { return Levels().CurChapter(); }
int PlayerDataComponent::MaxChapter() const { return Levels().MaxChapter(); }

bool PlayerDataComponent::WinLastGame() const { return Behavior().GetIfWinLastGame(); }
void PlayerDataComponent::SetWinLastGame(bool value) { Behavior().RecordWinLastGame(value); }
void PlayerDataComponent::RecordPlayerLevelWinBehavior() { Behavior().RecordTodayWinCount(); }
void PlayerDataComponent::RecordGameToMapCountByDay() { Behavior().RecordGameToMapCount(); }
// Relies on RecordGameToMapCountByDay having already counted the present return to the map. At 0,
// before the first is recorded, the answer is false; at 1 it is true; from 2 on it is false again.
bool PlayerDataComponent::IsFirstGameToMapByDay() const { return Behavior().Data.LevelData.GameToMapCountByDay == 1; }

// Ask once for each decision and keep the answer. A granted offer is counted by the asking, so a
// second call for the same panel could count another one or get a different answer.
bool PlayerDataComponent::IsShowRateByLevel(int level) { return Behavior().IsShowRatePanelByLevel(level); }
bool PlayerDataComponent::IsShowRateByWinCount() { return Behavior().IsShowRatePanelByTodayFiveWin(); }
bool PlayerDataComponent::IsShowRateByUnlockBG() { return Behavior().IsShowRatePanelByBg(); }
bool PlayerDataComponent::IsEffectiveDisplayRate() const { return Behavior().Data.RateData.IfHaveEffectiveRate; }
void PlayerDataComponent::RecordUnlockBG(int nowLevel) { Behavior().RecordUnlockBg(nowLevel); }
void PlayerDataComponent::RecordEffectiveRate() { Behavior().RecordEffectiveDisplay(); }
void PlayerDataComponent::RecordPlayerLevelWinByDaliy_Rate(int nowLevel) { Behavior().RecordWinByDaliy_Rate(nowLevel); }

bool PlayerDataComponent::IsWatchAdsDoubleByToday() const { return Behavior().IsWatchAdsDoubleByToday(); }
void PlayerDataComponent::RecordWatchAdsDoubleByToday() { Behavior().RecordWatchAdsDoubleByToday(); }
int PlayerDataComponent::DaliyWatchAdsCountByToday() const { return Behavior().Data.AdsData.WatchDaliyAdsCountByDay; }
bool PlayerDataComponent::IsCanDaliyWatchAds() const { return Behavior().IsCanDaliyWatchAds(); }
void PlayerDataComponent::RecordDaliyWatchAdsByToday() { Behavior().RecordDaliyWatchAdsByToday(); }
bool PlayerDataComponent::IsShowWatchAdsPanel() const { return Behavior().IsShowWatchAdsPanel(); }
// The model takes a flag, but this call always passes false. Nothing in this class switches it
// back on.
void PlayerDataComponent::RecordIsShowWatchAdsPanel() { Behavior().RecordIsShowWatchAdsPanel(false); }
bool PlayerDataComponent::TodayEverShowedNoAdsPanel() const {
  return Behavior().Data.AdsData.TodayEverShowedNoAdsPanel;
}
void PlayerDataComponent::SetTodayEverShowedNoAdsPanel(bool value) {
  Behavior().RecordTodayEverShowedNoAdsPanel(value);
}
int PlayerDataComponent::WatchInterstitialAdTimeToday() const {
  return Behavior().Data.AdsData.WatchInterstitialAdTimeToday;
}
void PlayerDataComponent::SetWatchInterstitialAdTimeToday(int value) {
  Behavior().RecordWatchInterstitialAdTimeToday(value);
}
bool PlayerDataComponent::LifeTimeEverShowedNoAdsPanel() const {
  return Behavior().Data.AdsData.LifeTimeEverShowedNoAdsPanel;
}
void PlayerDataComponent::SetLifeTimeEverShowedNoAdsPanel(bool value) { Behavior().RecordEverShowedNoAdsPanel(value); }
bool PlayerDataComponent::ShowRemoveAdsMenuWhenBackToMap() const {
  return Behavior().Data.AdsData.ShowRemoveAdsMenuWhenBackToMap;
}
void PlayerDataComponent::SetShowRemoveAdsMenuWhenBackToMap(bool value) {
  Behavior().Data.AdsData.ShowRemoveAdsMenuWhenBackToMap = value;
}

bool PlayerDataComponent::IsShowDaliyGiftByToday() const { return Behavior().IsShowDaliyGiftByToday(); }
void PlayerDataComponent::RecordShowDaliyGiftByToday() { Behavior().RecordShowDaliyGiftByToday(); }
int PlayerDataComponent::DailyRewardsDay() const { return Behavior().Data.RecordDateByDay; }
// Not const because the first asking is remembered. Calling it merely to peek, from a log line for
// example, would use up the one false answer.
bool PlayerDataComponent::IsLockDaliyGift() { return Behavior().IsLockDaliyGift(); }
bool PlayerDataComponent::IsSkillUnlock(TotalItemType type) const { return Behavior().IsSkillUnlock(type); }
// The model takes a list of types, so the single one is wrapped in an array. That array is a
// temporary which ends with this statement.
void PlayerDataComponent::RecordSkillUnlock(TotalItemType type) { Behavior().RecordSkillUnlock(std::array{type}); }

int PlayerDataComponent::NormalTurntableCoinSpinTime() const { return Behavior().GetTurntableNormalCoinSpinTime(); }
// The value is passed on as given; no counting or range check happens here. The same holds for the
// other turntable setters below, so limits are up to the caller or the model.
void PlayerDataComponent::SetNormalTurntableCoinSpinTime(int value) {
  Behavior().RecordTurntableNormalCoinSpinTime(value);
}
int PlayerDataComponent::NormalTurntableAdsSpinTime() const { return Behavior().GetTurntableNormalAdsSpinTime(); }
void PlayerDataComponent::SetNormalTurntableAdsSpinTime(int value) {
  Behavior().RecordTurntableNormalAdsSpinTime(value);
}
int PlayerDataComponent::NormalTurntableFreeSpinTime() const { return Behavior().GetTurntableNormalFreeSpinTime(); }
void PlayerDataComponent::SetNormalTurntableFreeSpinTime(int value) {
  Behavior().RecordTurntableNormalFreeSpinTime(value);
}
int PlayerDataComponent::NormalTurntableDailySpinTime() const { return Behavior().GetTurntableNormalDailySpinTime(); }
void PlayerDataComponent::SetNormalTurntableDailySpinTime(int value) {
  Behavior().RecordTurntableNormalDailySpinTime(value);
}
int PlayerDataComponent::TurntableCoinSpinGuaranteeLevel() const {
  return Behavior().GetTurntableCoinSpinGuaranteeLevel();
}
void PlayerDataComponent::SetTurntableCoinSpinGuaranteeLevel(int value) {
  Behavior().RecordTurntableCoinSpinGuaranteeLevel(value);
}
int PlayerDataComponent::TurntableCoinSpinCumulativeNumber() const {
  return Behavior().GetTurntableCoinSpinCumulativeNumber();
}
void PlayerDataComponent::SetTurntableCoinSpinCumulativeNumber(int value) {
  Behavior().RecordTurntableCoinSpinCumulativeNumber(value);
}
DateTime PlayerDataComponent::TurntableNextAdsSpinReadyTime() const {
  return Behavior().GetTurntableNextAdsSpinReadyTime();
}
void PlayerDataComponent::SetTurntableNextAdsSpinReadyTime(DateTime value) {
  Behavior().RecordTurntableNextAdsSpinReadyTime(value);
}
DateTime PlayerDataComponent::TurntableShowWarningTime() const { return Behavior().GetTurntableShowWarningTime(); }
void PlayerDataComponent::SetTurntableShowWarningTime(DateTime value) {
  Behavior().RecordTurntableShowWarningTime(value);
}
bool PlayerDataComponent::IsFirstFreeTurnByDaliy() const { return Behavior().IsFirstFreeTurnByDaliy(); }
// The argument is dropped: passing true does not give the spin back, it uses it up just the same.
void PlayerDataComponent::SetIsFirstFreeTurnByDaliy(bool /*ignored*/) { Behavior().RecordFirstFreeTrun(); }

bool PlayerDataComponent::IsHaveShowStory(int chapterId, int buildSchedule) const {
  // A story is looked up by chapter and build schedule together, so the check and
  // RecordShowStoryData must be given the same pair in the same order.
  return StoryModel::Instance().IsHaveShowStory(chapterId, buildSchedule);
}
void PlayerDataComponent::RecordShowStoryData(int chapterId, int buildSchedule) {
  StoryModel::Instance().RecordShowStoryData(chapterId, buildSchedule);
}
bool PlayerDataComponent::NotificationForbidden() const { return Notifications().Data.IsNotificationForbidden; }
// The flag is negative: true forbids notifications and false allows them. It is passed on without
// being inverted, although the model's method speaks of muting.
void PlayerDataComponent::SetNotificationForbidden(bool value) { Notifications().SetNotificationMuted(value); }
DateTime PlayerDataComponent::NotificationScheduledWeek() const {
  return Notifications().Data.NotificationScheduledWeek;
}
void PlayerDataComponent::SetNotificationScheduledWeek(DateTime value) {
  Notifications().SetNotificationScheduledWeek(value);
}
int PlayerDataComponent::LastNotificationRandomNum() const { return Notifications().Data.LastNotificationRandomNum; }
void PlayerDataComponent::SetLastNotificationRandomNum(int value) {
  Notifications().SetLastNotificationRandomNum(value);
}

int PlayerDataComponent::GetHighestFinishedDecorationAreaID() const {
  return Decoration().GetHighestFinishedDecorationAreaID();
}
int PlayerDataComponent::GetMinCommingSoonAreaID() const { return Decoration().GetMinCommingSoonAreaID(); }
int PlayerDataComponent::DecorationAreaID() const { return Decoration().DecorationAreaID(); }
int PlayerDataComponent::OperatingAreaFinishDecorationCount() const {
  return Decoration().GetOperatingAreaFinishDecortionCount();
}
bool PlayerDataComponent::CheckTargetAreaIsComplete(int areaID) const {
  return Decoration().CheckTargetAreaIsComplete(areaID);
}
bool PlayerDataComponent::GetTargetAreaGetReward(int targetAreaID) const {
  return Decoration().GetTargetAreaGetReward(targetAreaID);
}
bool PlayerDataComponent::InAreaCompleteAnim() const { return Decoration().inAreaCompleteAnim; }
// This flag is a plain member of the decoration object, with no setter and no event. Whoever reads
// it through the same object sees the change, but has to look for it.
void PlayerDataComponent::SetInAreaCompleteAnim(bool value) { Decoration().inAreaCompleteAnim = value; }

}  // namespace pellor
