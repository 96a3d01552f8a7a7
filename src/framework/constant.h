/*
 * Gathers compile-time numbers, switches and text keys, grouped in namespaces by subject. The
 * values are `inline`, so a program that includes them in many places still has one definition of
 * each. Numbers and switches take effect when the program is built, whereas the `RemoteConfig`
 * texts are names under which a value is asked for at run time, as `HasAdSpinsLeft` does. For
 * texts, the quoted string is what reaches a store or service, and it sometimes differs from the
 * constant's name.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/math.h"
#include "platform/time/date_time.h"

/// The numbers and names that several features agree on.
namespace pellor::Constant {

namespace GameConfig {
inline constexpr int UnlockLeaderBoardLevel = 1;
inline constexpr int UnlockCalendarChallengeLevel = 1;
inline constexpr int UnlockChangeBgLevel = 5;
inline constexpr int UnlockDailyWatchAdsLevel = 9;
// The button's level lies 15 below `UnlockPersonRankGameLevel`, so the two are separate thresholds
// and must be changed separately.
inline constexpr int UnlockPersonRankButtonLevel = 10;
inline constexpr int UnlockRemoveAdsButtonLevel = 11;
inline constexpr int AutoShowRateMenuLevel = 20;
// `Objective::UnlockLevel` is also 24 but is a constant of its own; changing one leaves the other
// where it is.
inline constexpr int UnlockNormalTurntableLevel = 24;
inline constexpr int UnlockPersonRankGameLevel = 25;
// This is 25 levels before `UnlockClimbBeanstalkEventLevel`: at level 40, for example, the
// button's threshold is passed and the event's is not.
inline constexpr int UnlockClimbBeanstalkButtonLevel = 30;
inline constexpr int UnlockPackLevel = 30;
inline constexpr int UnlockClimbBeanstalkEventLevel = 55;

inline constexpr int MaxLevel = 1250;
inline constexpr int MaxDecorationArea = 12;
// `HasAdSpinsLeft` does not use this number; it takes its limit from the remote value named
// `SpinAdTimesLimit`.
inline constexpr int AdsSpinLimitTime = 100;
inline constexpr int FreeSpinLimitTime = 0;
inline constexpr int CoinSpinLimitTime = 1'000'000;
inline constexpr int RecoverLifeInterval = 1800;
inline constexpr int EachComboScore = 10;
inline constexpr int EachFallScore = 20;
inline constexpr int WinScore = 300;

// Case matters: `MM` is the month, `mm` the minutes and `HH` the hour from 00 to 23. Midnight on
// the first day of 2000 reads 2000-01-01 00:00:00. The parts have fixed widths and run from year
// to second, so such texts sort in order of time.
inline constexpr char DefaultDateTimeFormet[] = "yyyy-MM-dd HH:mm:ss";
/// What a saved date holds until it is first set.
inline const DateTime DateTimeMin{2000, 1, 1};

// The height goes with the width: with a sideways shift of `offsetStep`, a neighbour one row away
// lies at the root of 0.051² + 0.088², about 0.102, which is as far as a neighbour in the same
// row. Changing one number alone makes these distances unequal.
inline constexpr Vec2 squareSize{0.102f, 0.088f};
// A single number in the braces fills x, y and z alike, so these sizes keep their proportions.
// Each is 0.2 smaller than the one before.
inline constexpr glm::vec3 firstShootBallSize{1};
inline constexpr glm::vec3 secondShootBallSize{0.8f};
inline constexpr glm::vec3 thirdShootBallSize{0.6f};
// Half of `squareSize.x`, written out as a number, so it does not follow when that width changes.
inline constexpr float offsetStep = 0.051f;
inline constexpr float ballFlyingSpeed = 5;
// A tangent, not an angle: 0.3 corresponds to about 16.7 degrees.
inline constexpr float lowerLineTanAngle = 0.3f;

// These switches are fixed when the program is built, so no remote value can turn them on in a
// running game.
inline constexpr bool activeUseFreeLifePanel = false;
inline constexpr bool UnlockTeam = false;
inline constexpr bool IsEditorMode = false;
inline constexpr bool TestTeam = false;
}  // namespace GameConfig

namespace ResourceConfig {
inline constexpr char TotalItemAtlas[] = "TotalItemAtlas";
inline constexpr char GeneralAtlas[] = "GeneralAtlas";
inline constexpr char GameAtlas[] = "GameAtlas";
inline constexpr char MapAtlas[] = "MapAtlas";
inline constexpr char BallAtlas[] = "BallAtlas";
inline constexpr char MenuAtlas[] = "MenuAtlas";
}  // namespace ResourceConfig

namespace SoundConfig {
inline constexpr bool DefaultMute = false;
inline constexpr bool DefaultLoop = false;
inline constexpr int DefaultPriority = 0;
// The times here are zero and the volume and pitch are 1, so a sound played with these defaults
// starts at its beginning, without a fade and at its own pitch.
inline constexpr float DefaultTime = 0;
inline constexpr float DefaultVolume = 1;
inline constexpr float DefaultFadeInSeconds = 0;
inline constexpr float DefaultFadeOutSeconds = 0;
inline constexpr float DefaultPitch = 1;
inline constexpr float DefaultPanStereo = 0;
inline constexpr float DefaultSpatialBlend = 0;
inline constexpr float DefaultMaxDistance = 100;
inline constexpr float DefaultDopplerLevel = 1;
}  // namespace SoundConfig

namespace Objective {
inline constexpr int UnlockLevel = 24;
// The prefix ends in an underscore, ready for a suffix. With the suffix 7, this one gives
// `Objective.AllTime_7` and the daily one `Objective.Daily_7`, so the same suffix never makes the
// two collide.
inline constexpr char AllTimeObjectiveProgressPrefix[] = "Objective.AllTime_";
inline constexpr char DailyObjectiveProgressPrefix[] = "Objective.Daily_";
// A complete key, unlike the prefixes above.
inline constexpr char ClaimedAllTimeObjectiveIds[] = "Objective.ClaimedAllTimeObjectiveIds";
inline constexpr char ClaimedDailyObjectiveIds[] = "Objective.ClaimedDailyObjectiveIds";
}  // namespace Objective

namespace RemoteConfig {
// These texts must match the remote parameters letter for letter, odd spellings included: a
// corrected spelling is the name of a different parameter.
inline constexpr char If_Use_ChangeSize_ByMove[] = "If_Use_ChangeSize_ByMove";
inline constexpr char Show_Banner_Start_Level[] = "Show_Banner_Start_Level";
inline constexpr char Show_Interstitial_Start_Level[] = "Show_Interstitial_Start_Level";
inline constexpr char Show_Interstitial_Rate[] = "Show_Interstitial_Rate";
inline constexpr char If_Has_Coin_WhenWin[] = "If_Has_Coin_WhenWin";
inline constexpr char Has_Ads_Boost_Min_Level[] = "Has_Ads_Boost_Min_Level";
inline constexpr char Has_Ads_Step_Min_Level[] = "Has_Ads_Step_Min_Level";
inline constexpr char If_Skill_Full_Shine[] = "If_Skill_Full_Shine";
inline constexpr char If_Delay_Ball_Elimination[] = "If_Delay_Ball_Elimination";
inline constexpr char If_Use_AdmobSDK[] = "If_Use_AdmobSDK";
inline constexpr char If_Enhanced_Cannon[] = "If_Enhanced_Cannon";
inline constexpr char Openlevel_Team[] = "Openlevel_Team";
inline constexpr char Openlevel_Dailytask[] = "Openlevel_Dailytask";
inline constexpr char Openlevel_Pinata[] = "Openlevel_Pinata";
inline constexpr char Openlevel_MapTask[] = "Openlevel_MapTask";
inline constexpr char If_BombExplodeSequencely[] = "If_BombExplodeSequencely";
inline constexpr char ShowRateLevel[] = "ShowRateLevel";
inline constexpr char GetMove_ByAds[] = "GetMove_ByAds";
inline constexpr char Open_LevelHelp[] = "Open_LevelHelp";
inline constexpr char Popup_AdsForCoin[] = "Popup_AdsForCoin";
inline constexpr char LuxurySpin_ForCoin[] = "LuxurySpin_ForCoin";
inline constexpr char Openlevel_HardLevelPack[] = "Openlevel_HardLevelPack";
inline constexpr char CDFor_CoinBank[] = "CDFor_CoinBank";
inline constexpr char Ads_Id[] = "Ads_Id";
inline constexpr char Admob_Interstitial_AdsIds[] = "Admob_Interstitial_AdsIds";
inline constexpr char Admob_Reward_AdsIds[] = "Admob_Reward_AdsIds";
inline constexpr char Close_bettercolor[] = "Close_bettercolor";
inline constexpr char Level5give1k[] = "Level5give1k";
inline constexpr char Ads_Timeout[] = "Ads_Timeout";
inline constexpr char gameplay_speedup[] = "gameplay_speedup";
inline constexpr char GetMove_ByCoin[] = "GetMove_ByCoin";
inline constexpr char Use_Max_Load_Fail_Count[] = "Use_Max_Load_Fail_Count";
inline constexpr char Round_Delay_Load_Ads_Time[] = "Round_Delay_Load_Ads_Time";
inline constexpr char Refresh_Native_Time[] = "Refresh_Native_Time";
inline constexpr char If_Use_NativeBanner[] = "If_Use_NativeBanner";
inline constexpr char LoadAds_DelayTime[] = "LoadAds_DelayTime";
inline constexpr char Game_TimeScale[] = "Game_TimeScale";
inline constexpr char Refresh_Banner_FrameCount[] = "Refresh_Banner_FrameCount";
inline constexpr char Use_Level_Type_Index[] = "Use_Level_Type_Index";
inline constexpr char Is_Force_Open_Rate_URL[] = "Is_Force_Open_Rate_URL";
inline constexpr char Can_Open_Rate_MaxCount_ByVersion[] = "Can_Open_Rate_MaxCount_ByVersion";
inline constexpr char If_Open_Rate_ByLevel[] = "If_Open_Rate_ByLevel";
// The text ends in `UnlockTheme`, not `UnlockBG`; search for the text when looking for the remote
// parameter.
inline constexpr char If_Open_Rate_ByUnlockBG[] = "If_Open_Rate_ByUnlockTheme";
inline constexpr char If_Open_Rate_ByFiveWin[] = "If_Open_Rate_ByFiveWin";
inline constexpr char Show_DayliyGift_Level[] = "Show_DayliyGift_Level";
inline constexpr char If_Use_Record_Level_Data[] = "If_Use_Record_Level_Data";
// Read by `HasAdSpinsLeft` as a whole number and compared with the player's ad spin count.
inline constexpr char SpinAdTimesLimit[] = "SpinAdTimesLimit";
inline constexpr char If_Default_Use_Tile_Fruits[] = "If_Default_Use_Tile_Fruits";
// The remote name ends in `Anim`, although the constant's ends in `Video`.
inline constexpr char If_Use_CG_Video[] = "If_Use_CG_Anim";
inline constexpr char If_Only_Once_Show_Ads_Continue_Btn[] = "If_Only_Once_Show_Ads_Continue_Btn";
inline constexpr char If_Low_Device_Load_Banner[] = "If_Low_Device_Load_Banner";
inline constexpr char Daliy_WatchAds_Pos[] = "Daliy_WatchAds_Pos";
}  // namespace RemoteConfig

namespace PlayerData {
inline constexpr char ClickedRateButton[] = "PlayerData.ClickedRateButton";
}  // namespace PlayerData

namespace AnalyticsEvent {
// An event sent under a changed text is counted as a new event, apart from what was gathered under
// the old one.
inline constexpr char Level_Start[] = "Level_Start";
inline constexpr char Change_Music[] = "Change_Music";
inline constexpr char PersonRank_Start[] = "PersonRank_Start";
inline constexpr char PersonRank_NamingGuide[] = "PersonRank_NamingGuide";
inline constexpr char LoadAsset_CompleteError[] = "LoadAsset_CompleteError";
inline constexpr char Record_OnApplicationFocus_Can_Show_NativeAds[] =
    "Record_OnApplicationFocus_Can_Show_NativeAds_Count";
// This text and the next begin with `Shop`, so the events are found under that name and not under
// `Daliy`.
inline constexpr char Daliy_Ad_Coin_Click[] = "Shop_Ad_Coin_Click";
inline constexpr char Daliy_Ad_Coin_Sucess[] = "Shop_Ad_Coin_Sucess";
inline constexpr char Rewarded_Ads_Paid[] = "RV_Ads_Income_Memosize";
inline constexpr char Interstitial_Ads_Paid[] = "Int_Ads_Income_Memosize";
}  // namespace AnalyticsEvent

}  // namespace pellor::Constant
