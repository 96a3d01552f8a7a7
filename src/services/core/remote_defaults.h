#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pellor {

/// What each remote value is until the publisher says otherwise.
nlohmann::ordered_json RemoteDefaults();

/// Those defaults that readers also pass as their own, which applies until the defaults are installed: one value for
/// both. A reader whose own default differs on purpose keeps it beside the reader.
namespace RemoteDefault {
inline constexpr int Show_Banner_Start_Level = 10;
inline constexpr int Show_Interstitial_Start_Level = 10;
inline constexpr bool If_Use_AdmobSDK = true;
inline constexpr int Openlevel_MapTask = 23;
inline constexpr int ShowRateLevel = 10;
inline constexpr int Use_Max_Load_Fail_Count = 0;
inline constexpr int Round_Delay_Load_Ads_Time = 20;
inline constexpr int LoadAds_DelayTime = 5;
inline constexpr int Use_Level_Type_Index = 0;
inline constexpr int Can_Open_Rate_MaxCount_ByVersion = 3;
inline constexpr bool If_Open_Rate_ByLevel = true;
inline constexpr bool If_Open_Rate_ByUnlockBG = true;
inline constexpr bool If_Open_Rate_ByFiveWin = true;
inline constexpr int Show_DayliyGift_Level = 18;
inline constexpr bool If_Use_Record_Level_Data = false;
inline constexpr bool If_Use_CG_Video = false;
inline constexpr bool If_Only_Once_Show_Ads_Continue_Btn = true;
inline constexpr bool If_Low_Device_Load_Banner = false;
inline constexpr int Daliy_WatchAds_Pos = 0;
}  // namespace RemoteDefault

}  // namespace pellor
