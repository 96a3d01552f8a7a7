/*
 * Runs the ads component and single ad units on simulated time, with settings standing for the
 * networks, the remote configuration and the device. The fixture records analytics events and
 * reward outcomes as they arrive and reads the order of loads from the log. Tests of the whole
 * component set their values and call StartAds, while tests of one unit start the cloud services,
 * load it with a list of ids and move it on with Run. Settings come before the start or load they
 * are meant to affect.
 */
#include <algorithm>

#include "engine/layout/layouts.h"
#include "framework/events/event_component.h"
#include "platform/cloud/analytics.h"
#include "services/ads/ads_component.h"
#include "services/ads/ads_id_lists.h"
#include "services/ads/units/admob_units.h"
#include "services/ads/units/my_target_units.h"
#include "services/ads/units/yandex_units.h"
#include "support/player_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

AdsIdList Ids(std::vector<std::string> ids) { return std::make_shared<std::vector<std::string>>(std::move(ids)); }

class AdsTest : public PlayerTest {
 protected:
  AdsTest() { Listen(); }

  void Listen() {
    Analytics::Instance().onEvent.Add(scope, [this](const AnalyticsEvent& event) { recorded.push_back(event.name); });
    GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(
        scope, [this](const auto& outcome) { outcomes.emplace_back(outcome.UserData, outcome.EarnedReward); });
  }
  // Listening starts again after the restart and both lists are emptied, so that counts such as
  // the single Reward_Ads_Show cover one round of a loop.
  void Reset() {
    Restart();
    Listen();
    recorded.clear();
    outcomes.clear();
  }
  static void Set(std::string_view key, const Json& value) { Settings::Instance().Set(key, value); }
  static AdsComponent& Ads() { return *GameManager::Ads; }
  // The level is set before the ads are requested, because it decides which kinds load. The 7
  // seconds leave time for those loads to finish.
  void StartAds(int level) {
    StartCloudServices();
    Player().SetNowLevel(level);
    GameManager::Add(GameManager::Ads);
    Ads().RequestAds();
    RunSeconds(7);
  }
  // A unit made by a test belongs to no component that would update it, so each frame updates it
  // by hand and then runs the game for the same frame.
  void Run(AdUnitBase& unit, float seconds) {
    for (int frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      unit.Update(kFrame, kFrame);
      RunFrames();
    }
  }
  // Moves the clock in a single step without updating a unit, which makes hours cheap when an ad
  // has to grow old.
  void Skip(float seconds) { engine->Tick(seconds); }
  int Recorded(std::string_view name) const { return std::ranges::count(recorded, name); }
  // Takes the text after the mark from each matching log line. Order and repeats are kept, so the
  // result shows retries as well.
  std::vector<std::string> LoadedIds() const {
    constexpr std::string_view kMark = "Start Load...";
    std::vector<std::string> ids;
    for (const std::string& line : log.lines) {
      if (const size_t at = line.find(kMark); at != line.npos) ids.push_back(line.substr(at + kMark.size()));
    }
    return ids;
  }

  std::vector<std::string> recorded;
  std::vector<std::pair<std::string, bool>> outcomes;
};

TEST_F(AdsTest, EachKindOfAdWaitsForItsLevel) {
  struct Case {
    int level;
    bool rewarded, banner, interstitial;
  };
  // Each row is the first level with one more kind, after level 7 with none: rewarded at 8, the
  // banner at 10 and interstitials at 11.
  for (const Case& at : {Case{7, 0, 0, 0}, {8, 1, 0, 0}, {10, 1, 1, 0}, {11, 1, 1, 1}}) {
    SCOPED_TRACE(at.level);
    Reset();
    StartAds(at.level);
    EXPECT_EQ(Ads().CheckRewardedAdIsLoaded(), at.rewarded);
    EXPECT_EQ(Ads().BannerAdsHeight(), at.banner ? 150 : 0);
    EXPECT_EQ(Ads().CheckInterstitialAdIsLoaded(), at.interstitial);
  }
}

TEST_F(AdsTest, EveryEndingOfARewardedAdCarriesItsTagOnBothNetworks) {
  ExpectError("RewardedAd Failed To Show");
  for (const bool firstNetwork : {true, false}) {
    // An ad that fails to show still pays; only closing it early does not.
    for (const auto& [show, earned] : {std::pair{"earn", true}, {"close_early", false}, {"fail", true}}) {
      SCOPED_TRACE(fmt::format("{} on the first network: {}", show, firstNetwork));
      Reset();
      Set("remote.If_Use_AdmobSDK", firstNetwork);
      Set("ads.show", show);
      StartAds(8);
      ASSERT_TRUE(Ads().ShowRewardedAd("Tag"));
      EXPECT_EQ(GameManager::CurState, firstNetwork ? "ShowRewardAds_Admob" : "ShowRewardAds_Yandex");
      // Refused while the first ad is running, and its tag must not turn up among the outcomes.
      EXPECT_FALSE(Ads().ShowRewardedAd("Second"));
      RunSeconds(3.5f);
      EXPECT_THAT(outcomes, ElementsAre(Pair("Tag", earned)));
      EXPECT_EQ(Recorded("Reward_Ads_Show"), 1);
      EXPECT_EQ(Recorded("Reward_Ads_Complete"), earned);
      // The string_view makes this compare text; two plain character pointers would be compared by
      // address. An impression is expected only from the first network, and only if the ad was
      // shown.
      EXPECT_EQ(Recorded("ad_impression_rv"), firstNetwork && show != std::string_view("fail"));
      EXPECT_EQ(GameManager::CurState, std::nullopt);
      // The next load waits 5 seconds, so no ad is ready yet here, but one is after the further 5.
      EXPECT_FALSE(Ads().CheckRewardedAdIsLoaded());
      RunSeconds(5);
      EXPECT_TRUE(Ads().CheckRewardedAdIsLoaded());
    }
  }
}

TEST_F(AdsTest, AStaleAdPaysUnseenButOneOnScreenDoesNotGoStale) {
  StartCloudServices();
  RewardAds_Admob unit;
  unit.LoadAd(Ids({"a"}));
  Run(unit, 0.1f);
  Skip(7200);
  // At 7200 seconds the ad is too old to be shown, yet the player is paid all the same.
  EXPECT_FALSE(unit.Show("Stale"));
  Run(unit, 5.5f);

  // The ad loaded during the last run is about 7198 seconds old when shown and passes 7200 while
  // on screen. It has to finish as usual.
  Skip(7198);
  ASSERT_TRUE(unit.Show("Watched"));
  Run(unit, 3.5f);
  EXPECT_THAT(outcomes, ElementsAre(Pair("Stale", true), Pair("Watched", true)));
}

TEST_F(AdsTest, OnlyTheFirstNetworkAsksARewardForAnAmount) {
  Set("ads.show", "earn");
  // The ad is watched to its end but carries an amount of 0. The first network takes that as not
  // earned, the second pays regardless.
  Set("ads.rewarded.amount", 0);
  StartCloudServices();
  RewardAds_Admob first;
  RewardAds_Yandex second;
  for (AdUnitBase* unit : std::initializer_list<AdUnitBase*>{&first, &second}) {
    unit->LoadAd(Ids({"a"}));
    Run(*unit, 0.1f);
  }
  ASSERT_TRUE(first.Show("First"));
  Run(first, 3.5f);
  ASSERT_TRUE(second.Show("Second"));
  Run(second, 3.5f);
  EXPECT_THAT(outcomes, ElementsAre(Pair("First", false), Pair("Second", true)));
}

TEST_F(AdsTest, FailedLoadsGoRoundTheIdsAndBackOffByRounds) {
  Set("ads.load", "fail");
  StartCloudServices();
  RewardAds_Admob unit;
  unit.LoadAd(Ids({"a", "b"}));
  // Both ids fail early and the unit then waits. The second round falls between 30 and 36 seconds,
  // and its failure leaves the delay at 45.
  Run(unit, 30);
  EXPECT_THAT(LoadedIds(), ElementsAre("a", "b"));
  Run(unit, 6);
  EXPECT_THAT(LoadedIds(), ElementsAre("a", "b", "a", "b"));
  EXPECT_EQ(unit.AdsDelayLoadTime(), 45);

  Set("ads.load", nullptr);
  Run(unit, 45);
  EXPECT_TRUE(unit.IsLoaded());
  // A successful load brings the delay back from 45 to 5.
  EXPECT_EQ(unit.AdsDelayLoadTime(), 5);
}

TEST_F(AdsTest, SilentLoadsTimeOutAndCanUseUpADropTheHeadList) {
  Set("ads.load", "stall");
  Set("remote.Ads_Timeout", 1);
  Set("remote.LoadAds_DelayTime", 0);
  // With two failures allowed for each id, a is tried twice and dropped, then b likewise. That
  // empties the list and leaves no current id.
  Set("remote.Use_Max_Load_Fail_Count", 2);
  StartCloudServices();
  RewardAds_Admob unit;
  unit.SetAdsIdRule(UseAdsIdRule::MaxLoadFailAdsIds);
  unit.LoadAd(Ids({"a", "b"}));
  Run(unit, 5.5f);
  EXPECT_THAT(LoadedIds(), ElementsAre("a", "a", "b", "b"));
  EXPECT_EQ(unit.CurAdsId(), std::nullopt);
  EXPECT_EQ(Recorded("Ad_Time_Out"), 6);
}

TEST_F(AdsTest, RemoteIdListsNeedTwoEntriesOfTheFirstNetwork) {
  Set("remote.Admob_Reward_AdsIds", "ca-app-pub-1, ca-app-pub-2");
  Set("remote.Admob_Interstitial_AdsIds", "ca-app-pub-1");
  Set("remote.Admob_Banner_AdsIds", "ca-app-pub-1,other");
  Set("remote.Yandex_Reward_AdsIds", "one,two");
  Set("ads.ids.Low_Admob_BannerIds", Json::array({"weak"}));
  Set("device.system_memory", 1536);
  StartCloudServices();
  const AdsIdLists lists;
  // The entries are split at the comma only, so the space before the second stays part of the id.
  EXPECT_THAT(*lists.GetAdsTypeIdsAndRule("Reward", true).ids, ElementsAre("ca-app-pub-1", " ca-app-pub-2"));
  // One entry is too few, and in the banner's list the second lacks the network's prefix. Both
  // fall back to the built-in lists, here the Low_ ones because of the small system memory.
  EXPECT_EQ(lists.GetAdsTypeIdsAndRule("Interstitial", true).ids, lists.Low_Admob_InterstitialIds);
  EXPECT_THAT(*lists.GetAdsTypeIdsAndRule("Banner", true).ids, ElementsAre("weak"));
  EXPECT_EQ(lists.GetAdsTypeIdsAndRule("Reward", false).ids, lists.Yandex_RewardedIds);
  EXPECT_EQ(lists.GetAdsTypeIdsAndRule("Native", false).ids, nullptr);
}

TEST_F(AdsTest, WildRemoteValuesAndBeingOfflineCrashNothing) {
  // A negative number, one far beyond the range of an int, a word and an array, each given to
  // every key in turn, whatever type that key expects.
  for (const Json& wild : {Json(-5), Json(9e18), Json("soon"), Json::array({1})}) {
    Reset();
    for (const char* key : {"Ads_Timeout", "LoadAds_DelayTime", "Round_Delay_Load_Ads_Time", "Use_Max_Load_Fail_Count",
                            "Show_Banner_Start_Level", "Admob_Reward_AdsIds", "If_Use_AdmobSDK"}) {
      Set(fmt::format("remote.{}", key), wild);
    }
    StartCloudServices();
    Set("network", false);
    StartAds(11);
    EXPECT_FALSE(Ads().ShowRewardedAd("Tag"));
    EXPECT_FALSE(Ads().ShowInterstitialAd());
    EXPECT_THAT(outcomes, IsEmpty());
  }
}

TEST_F(AdsTest, RemovingAdsDropsTheBannerAndInterstitialEvenWhileTheyLoad) {
  Node* button = Layouts::InstantiateText("Button", R"(<BannerRelatedObject pos="0 40" effectDleta="-1"/>)", nullptr);
  Set("ads.interstitial.load", "stall");
  StartAds(11);
  // The button starts at 40 and is lifted by the banner's height of 150.
  EXPECT_EQ(button->anchoredPosition.y, 190);

  Ads().SetIsRemovePopupAds(true);
  // The stalled interstitial is now free to load, but it must not become showable after the
  // removal.
  Set("ads.interstitial.load", nullptr);
  RunSeconds(1);
  EXPECT_EQ(button->anchoredPosition.y, 40);
  EXPECT_TRUE(Player().IsRemoveAds());
  EXPECT_FALSE(Ads().ShowInterstitialAd());
  EXPECT_TRUE(Ads().CheckRewardedAdIsLoaded());
}

TEST_F(AdsTest, TheFifthInterstitialOfADayOffersRemovalAndLowMemoryIsOnlyRecorded) {
  Set("device.free_memory", 100);
  StartAds(11);
  Player().SetLifeTimeEverShowedNoAdsPanel(true);
  for (int seen = 1; seen <= 6; ++seen) {
    // Cleared in each round, so that the flag read below was raised by this ad. It comes with the
    // fifth and not again with the sixth.
    Player().SetShowRemoveAdsMenuWhenBackToMap(false);
    ASSERT_TRUE(Ads().ShowInterstitialAd());
    EXPECT_TRUE(GameManager::IsOnApplicationPase);
    EXPECT_EQ(Player().ShowRemoveAdsMenuWhenBackToMap(), seen == 5);
    // Long enough for this ad to end and the next to load, which the next round needs.
    RunSeconds(9);
  }
  // One record for each of the six ads, all of which were shown despite the low memory.
  EXPECT_EQ(Recorded("No_Can_Show_Admob_Case_Lower_Memory120M"), 6);
}

TEST_F(AdsTest, IncomeInAnotherCurrencyIsNotReported) {
  Set("ads.paid.currency", "EUR");
  StartAds(10);
  Ads().ShowRewardedAd("Tag");
  RunSeconds(4);
  // Counts cannot be negative, so a sum of 0 means that neither event was recorded.
  EXPECT_EQ(Recorded("OnPaidEvent") + Recorded("RV_Ads_Income_Memosize"), 0);
}

TEST_F(AdsTest, TheThirdNetworkNeedsASlotNumber) {
  StartCloudServices();
  RewardAds_MyTarget unit;
  unit.LoadAd(Ids({"word"}));
  EXPECT_TRUE(log.Contains("Can Load Id is Null"));
  unit.LoadAd(Ids({"201"}));
  Run(unit, 0.1f);
  ASSERT_TRUE(unit.Show("Tag"));
  Run(unit, 3.5f);
  EXPECT_THAT(outcomes, ElementsAre(Pair("Tag", true)));
}

TEST_F(AdsTest, TheRefreshingBannerWaitsAtLeast600FramesAndANativeAdReportsItsClose) {
  StartCloudServices();
  RefreshBannerAds_Admob banner;
  banner.LoadAd(Ids({"a"}));
  // At 9.9 seconds the 600 frames are not yet over; the next 0.3 seconds carry the banner past
  // them and it loads again.
  Run(banner, 9.9f);
  EXPECT_THAT(LoadedIds(), ElementsAre("a"));
  Run(banner, 0.3f);
  EXPECT_THAT(LoadedIds(), ElementsAre("a", "a"));
  EXPECT_TRUE(banner.IsLoaded());

  std::string closed;
  GameManager::Event->Subscribe<NativeAdCloseEventArgs>(scope, [&](const auto& args) { closed = args.UserData; });
  NativeAds_AdMob native;
  native.LoadAd(Ids({"n"}));
  Run(native, 0.1f);
  ASSERT_TRUE(native.Show("Tag"));
  Run(native, 3.5f);
  EXPECT_EQ(closed, "Tag");
}

}  // namespace
}  // namespace pellor
