/*
 * Builds the table of remote configuration defaults, which FirebaseComponent installs before it
 * fetches. Each entry pairs a key from the constants with a value, and that value's type matters
 * as much as its content, because readers ask for a particular type.
 */
#include "services/core/remote_defaults.h"

#include "engine/core/json.h"
#include "framework/constant.h"

namespace pellor {

// Bare names here are the keys, while the same names behind RemoteDefault:: are the values shared
// with readers. A shared value is changed in the header, so that the table and the readers' own
// defaults move together; a literal below belongs to this table alone.
Json RemoteDefaults() {
  using namespace Constant::RemoteConfig;
  // The JSON library makes an object of this list only because every element is a pair that starts
  // with a string. One element of another shape would turn the whole into an array. Keep each
  // value's type when editing: GetMove_ByAds is a number, but GetMove_ByCoin is a text.
  return {
      {Show_Banner_Start_Level, RemoteDefault::Show_Banner_Start_Level},
      {Show_Interstitial_Start_Level, RemoteDefault::Show_Interstitial_Start_Level},
      {Show_Interstitial_Rate, 30},
      {If_Has_Coin_WhenWin, true},
      {Has_Ads_Boost_Min_Level, 2000},
      {Has_Ads_Step_Min_Level, 0},
      {If_Skill_Full_Shine, false},
      {If_Delay_Ball_Elimination, true},
      {If_Use_AdmobSDK, RemoteDefault::If_Use_AdmobSDK},
      {If_Enhanced_Cannon, true},
      {Openlevel_Team, 21},
      {Openlevel_Pinata, 28},
      {Openlevel_MapTask, RemoteDefault::Openlevel_MapTask},
      {If_BombExplodeSequencely, false},
      {ShowRateLevel, RemoteDefault::ShowRateLevel},
      {GetMove_ByAds, -1},
      {Open_LevelHelp, 1},
      {Popup_AdsForCoin, false},
      {LuxurySpin_ForCoin, 1},
      {CDFor_CoinBank, 50},
      {Ads_Id, ""},
      {Admob_Interstitial_AdsIds, ""},
      {Admob_Reward_AdsIds, ""},
      {Close_bettercolor, false},
      {Level5give1k, false},
      {Ads_Timeout, 60},
      {gameplay_speedup, false},
      {GetMove_ByCoin, ""},
      {Use_Max_Load_Fail_Count, RemoteDefault::Use_Max_Load_Fail_Count},
      {Round_Delay_Load_Ads_Time, RemoteDefault::Round_Delay_Load_Ads_Time},
      {Refresh_Native_Time, 600},
      {If_Use_NativeBanner, false},
      {LoadAds_DelayTime, RemoteDefault::LoadAds_DelayTime},
      {Game_TimeScale, 1},
      {Refresh_Banner_FrameCount, 1},
      {Is_Force_Open_Rate_URL, true},
      {Use_Level_Type_Index, RemoteDefault::Use_Level_Type_Index},
      {Can_Open_Rate_MaxCount_ByVersion, RemoteDefault::Can_Open_Rate_MaxCount_ByVersion},
      {If_Open_Rate_ByLevel, RemoteDefault::If_Open_Rate_ByLevel},
      {If_Open_Rate_ByUnlockBG, RemoteDefault::If_Open_Rate_ByUnlockBG},
      {If_Open_Rate_ByFiveWin, RemoteDefault::If_Open_Rate_ByFiveWin},
      {Show_DayliyGift_Level, RemoteDefault::Show_DayliyGift_Level},
      {If_Use_Record_Level_Data, RemoteDefault::If_Use_Record_Level_Data},
      {SpinAdTimesLimit, 100},
      {If_Default_Use_Tile_Fruits, true},
      {If_Use_CG_Video, RemoteDefault::If_Use_CG_Video},
      {If_Only_Once_Show_Ads_Continue_Btn, RemoteDefault::If_Only_Once_Show_Ads_Continue_Btn},
      {If_Low_Device_Load_Banner, RemoteDefault::If_Low_Device_Load_Banner},
      {Daliy_WatchAds_Pos, RemoteDefault::Daliy_WatchAds_Pos},
  };
}

}  // namespace pellor
