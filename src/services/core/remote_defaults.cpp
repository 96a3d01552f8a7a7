#include "services/core/remote_defaults.h"

#include "framework/constant.h"

namespace pellor {

Json RemoteDefaults() {
  using namespace Constant::RemoteConfig;
  return {
      {Show_Banner_Start_Level, 10},
      {Show_Interstitial_Start_Level, 10},
      {Show_Interstitial_Rate, 30},
      {If_Has_Coin_WhenWin, true},
      {Has_Ads_Boost_Min_Level, 2000},
      {Has_Ads_Step_Min_Level, 0},
      {If_Skill_Full_Shine, false},
      {If_Delay_Ball_Elimination, true},
      {If_Use_AdmobSDK, true},
      {If_Enhanced_Cannon, true},
      {Openlevel_Team, 21},
      {Openlevel_Pinata, 28},
      {Openlevel_MapTask, 23},
      {If_BombExplodeSequencely, false},
      {ShowRateLevel, 10},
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
      {Use_Max_Load_Fail_Count, 0},
      {Round_Delay_Load_Ads_Time, 20},
      {Refresh_Native_Time, 600},
      {If_Use_NativeBanner, false},
      {LoadAds_DelayTime, 5},
      {Game_TimeScale, 1},
      {Refresh_Banner_FrameCount, 1},
      {Is_Force_Open_Rate_URL, true},
      {Use_Level_Type_Index, 0},
      {Can_Open_Rate_MaxCount_ByVersion, 3},
      {If_Open_Rate_ByLevel, true},
      {If_Open_Rate_ByUnlockBG, true},
      {If_Open_Rate_ByFiveWin, true},
      {Show_DayliyGift_Level, 18},
      {If_Use_Record_Level_Data, false},
      {SpinAdTimesLimit, 100},
      {If_Default_Use_Tile_Fruits, true},
      {If_Use_CG_Video, false},
      {If_Only_Once_Show_Ads_Continue_Btn, true},
      {If_Low_Device_Load_Banner, false},
      {Daliy_WatchAds_Pos, 0},
  };
}

}  // namespace pellor
