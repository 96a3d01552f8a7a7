/*
 * Steers a simulated platform through settings such as "remote.", "network" and "device.", then
 * asks the cloud, device and vibration services what they make of them. Where an answer depends on
 * time, a test lets frames or seconds pass between setting a value and asking. Events and
 * vibrations are seen through handlers that collect them into local lists, so these tests check
 * order as well as content.
 */
#include <climits>

#include "platform/cloud/analytics.h"
#include "platform/device/device.h"
#include "services/core/system_info_manager.h"
#include "services/core/vantor_vibrator.h"
#include "support/player_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;

class CoreServicesTest : public PlayerTest {
 protected:
  static FirebaseComponent& Cloud() { return *GameManager::Firebase; }
  static void Set(std::string_view key, const Json& value) { Settings::Instance().Set(key, value); }
};

TEST_F(CoreServicesTest, ARemoteValueGoesFromTheCallersDefaultToTheInstalledToTheFetched) {
  Set("remote.SpinAdTimesLimit", 7);
  Cloud().InitFirebaseApp();
  // Asked once a frame, the value moves on each time: the caller's -1 first, then the installed
  // 100, then the fetched 7. One frame more or less before a question would shift the whole row.
  for (int expected : {-1, 100, 7}) {
    RunFrames();
    EXPECT_EQ(Cloud().GetLong("SpinAdTimesLimit", -1), expected);
  }
  // Once values are in, an unknown key gives false and an empty string, not the caller's true and
  // "x".
  EXPECT_FALSE(Cloud().GetBool("Unknown", true));
  EXPECT_EQ(Cloud().GetString("Unknown", "x"), "");
}

TEST_F(CoreServicesTest, AFailedFetchEndsTheWaitAndKeepsTheDefaults) {
  Set("remote.Ads_Timeout", 1);
  // Without a network the 1 set above cannot arrive, yet the fetch still counts as finished. The
  // 60 is the installed value, since neither 1 nor the caller's 120 comes back.
  Set("network", false);
  StartCloudServices();
  EXPECT_TRUE(Cloud().IsFetchRemoteConfig());
  EXPECT_EQ(Cloud().GetLong("Ads_Timeout", 120), 60);
}

TEST_F(CoreServicesTest, UnfitRemoteValuesGiveTheCallersDefault) {
  StartCloudServices();
  // A string, a fraction, two numbers beyond a signed 64-bit integer and an array: none can be
  // read as a whole number or a truth value.
  for (const char* value : {R"("soon")", "1.5", "1e30", "18446744073709551615", "[1]"}) {
    Set("remote.Value", Json::parse(value));
    EXPECT_EQ(Cloud().GetLong("Value", 5), 5) << value;
    EXPECT_TRUE(Cloud().GetBool("Value", true)) << value;
  }
  // 2^40 fits a long but not an int, so GetInt stops at INT_MAX; plain truncation would give 0.
  Set("remote.Value", 1LL << 40);
  EXPECT_EQ(Cloud().GetInt("Value", 5), INT_MAX);
}

TEST_F(CoreServicesTest, EarlyEventsAreDroppedAndPaidValuesFanOut) {
  std::vector<std::string> names;
  Json params;
  Analytics::Instance().onEvent.Add(scope, [&](const AnalyticsEvent& event) {
    names.push_back(event.name);
    params = event.params;
  });
  Cloud().RecordMessageByEvent("Early");
  StartCloudServices();
  Cloud().RecordMessageByEvent("Level_Win", {{"Level", 12}});
  EXPECT_EQ(params.dump(), R"({"Level":12})");
  Cloud().RecordOnPaidEvent("BannerAd", 1, "USD", "Precise", "id", "adapter");
  // Amounts are in millionths, so 250'000 is the 0.25 checked below. A rewarded ad adds a third
  // event, and params holds that last one, as each event overwrites it.
  Cloud().RecordOnPaidEvent("RewardedAd", 250'000, "USD", "Precise", "id", "adapter");
  EXPECT_THAT(names, ElementsAre("app_open", "Level_Win", "OnPaidEvent", "ad_impression", "OnPaidEvent",
                                 "ad_impression", "ad_impression_rv"));
  EXPECT_EQ(params["value"], 0.25);
}

TEST_F(CoreServicesTest, TheDeviceClassFollowsMemoryButIsKeptForTheRun) {
  EXPECT_EQ(SystemInfoManager::CurrentDeviceType(), DeviceType::High);
  using enum DeviceType;
  // The pairs sit around the edges of the classes. 1024 of system memory stays SurpLow even with
  // 4096 of graphics memory, and at 3072 the step from 511 to 512 turns Normal into High.
  for (const auto& [system, graphics, expected] : {std::tuple(1024, 4096, SurpLow),
                                                   {1025, 199, SurpLow},
                                                   {1536, 512, Low},
                                                   {2048, 256, Low},
                                                   {3072, 511, Normal},
                                                   {3072, 512, High},
                                                   {0, 0, SurpLow}}) {
    Set("device", {{"system_memory", system}, {"graphics_memory", graphics}});
    EXPECT_EQ(SystemInfoManager::GetDeviceType(), expected) << system << " " << graphics;
  }
  // The last pair, 0 and 0, was classed SurpLow, so false here shows that this answer comes from
  // the class found at the start.
  EXPECT_FALSE(SystemInfoManager::IsLowPerformanceMachine());
}

TEST_F(CoreServicesTest, FreeMemoryIsAskedForEveryTwoSecondsAtMost) {
  Set("device.free_memory", 120);
  EXPECT_FALSE(SystemInfoManager::IsCanShowAdmob());
  Set("device.free_memory", 121);
  // The reading of 120 is still in use after 1.9 seconds; at 2.1 seconds the new 121 is read,
  // which is just enough.
  RunSeconds(1.9f);
  EXPECT_FALSE(SystemInfoManager::IsCanShowAdmob());
  RunSeconds(0.2f);
  EXPECT_TRUE(SystemInfoManager::IsCanShowAdmob());
}

TEST_F(CoreServicesTest, VibrationFallsBackToThePlainKind) {
  std::vector<int> lengths;
  Device::Instance().onVibrate.Add(scope, [&](int length) { lengths.push_back(length); });
  Set("device.os", "Android OS 8 / API-26");
  VantorVibrator::PlayerVibrator(EVibatorType::VeryShort);
  Set("device.vibration_effects", false);
  VantorVibrator::PlayerVibrator(EVibatorType::VeryLong);
  Set("device.vibration", false);
  // Adds no length, as vibration itself is off by now. The 900 came from the call before it, made
  // without effects.
  VantorVibrator::PlayerVibrator(EVibatorType::Normal);
  EXPECT_THAT(lengths, ElementsAre(2, 900));
}

}  // namespace
}  // namespace pellor
