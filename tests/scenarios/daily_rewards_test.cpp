/*
 * Plays the daily sources of coins and props, namely the wheel, the gift and the ads, and checks
 * that each pays what it shows, once, and returns only on a new day. SetUp arrives at home with
 * ads that end in a reward and notes the coins, against which most tests compare. Many scenarios
 * interrupt a reward with Back, a restart or another panel, since the prize has to survive its own
 * animation. Press, Tap and the waits are chosen for timing, so they cannot be swapped freely.
 */
#include "engine/scene/input.h"
#include "engine/text/text.h"
#include "events/wheel/wheel_rules.h"
#include "framework/data/data_table_component.h"
#include "framework/events/event_component.h"
#include "league/objectives/objective_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "player/slots/item_slot.h"
#include "services/ads/ad_events.h"
#include "support/game_fixture.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {
namespace {

// What the free spin pays in these tests, and also the first ad spin when the free one is used up.
constexpr int kJackpotCoins = 500;

class DailyRewardsTest : public GameTest {
 protected:
  void SetUp() override {
    // The level and the ad's outcome are set before arriving at home. The coins are read last, so
    // that whatever the arrival changes is part of the baseline.
    Do(R"(pref Player.LevelModelData {"Level": 24})");
    Do(R"(set ads.show "earn")");
    ArriveWithAnAd();
    coinsAtStart = Coins();
  }
  void ArriveWithAnAd() {
    GoHome();
    driver.Wait(8);
  }
  void PressWhenShown(std::string_view id) {
    // A failed ASSERT leaves only this helper, not the test that called it. The pause after the
    // node is found gives its entrance time to finish before the press.
    ASSERT_TRUE(driver.RunUntil([&] { return driver.FindVisible(id) != nullptr; })) << id;
    driver.Wait(0.6f);
    Press(id);
  }
  /// A press in every frame, from inside the ad until its result has arrived.
  void HammerBackThroughTheAd() {
    bool arrived = false;
    // The handler refers to a local variable, so its subscription is tied to a scope that ends
    // with this function.
    const Scope listening;
    GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(listening, [&](const auto&) { arrived = true; });
    ASSERT_TRUE(driver.RunUntil([&] {
      // The flag is looked at before each press, so no press follows the result.
      if (!arrived) Input::Instance().PressKey(Key::Back);
      return arrived;
    }));
    driver.Wait(1);
  }
  static int Coins() { return GameManager::PlayerData->CoinNum(); }
  /// Coins and props together.
  static int Wealth() {
    int wealth = Coins();
    // Walks the ids from Prop_Back to Prop_Grab and so relies on them being consecutive. A prop
    // counts as much as a coin, which is enough to notice a gift of either kind lost or doubled.
    for (int item = TotalItemData::Prop_Back.ID; item <= TotalItemData::Prop_Grab.ID; ++item) {
      wealth += GameManager::PlayerData->GetItemNum(TotalItemData::FromInt(item));
    }
    return wealth;
  }

  int coinsAtStart = 0;
};

TEST_F(DailyRewardsTest, TenSpinsInARowEachStopOnWhatTheyPay) {
  GameManager::PlayerData->AddItemNum(TotalItemData::Coin, 10'000);
  Press("turntableEntrance");
  for (int spin = 0; spin < 10; ++spin) {
    std::map<TotalItemData, int> before;
    for (int id = 1; id <= 6; ++id)
      before[TotalItemData::FromInt(id)] = GameManager::PlayerData->GetItemNum(TotalItemData::FromInt(id));
    // The cost is taken off beforehand, so that the difference below is the prize alone. With 1000
    // coins, a cost of 100 and a prize of 50, the count goes from an expected 900 to 950.
    before[TotalItemData::Coin] -= CoinSpinCost(spin);
    Press("coinSpinButton");
    driver.Wait(7);

    std::vector<ItemSlot*> slots = driver.FindVisible("wheelBody")->GetComponentsInChildren<ItemSlot>();
    // The winning slot is the one highest on the canvas, and its x must be 0 for the wheel to have
    // stopped squarely on it.
    const ItemSlot* top =
        std::ranges::max(slots, {}, [](ItemSlot* slot) { return slot->GetNode()->CanvasPosition().y; });
    EXPECT_NEAR(top->GetNode()->CanvasPosition().x, 0, 1);
    EXPECT_EQ(GameManager::PlayerData->GetItemNum(top->ItemType()) - before[top->ItemType()], top->ItemNum())
        << "spin " << spin;

    PressWhenShown("claimButton");
    EXPECT_FALSE(driver.FindVisible("adsButton")) << "a coin spin cannot be doubled";
    driver.Wait(4);
  }
}

TEST_F(DailyRewardsTest, TheJackpotWaitsForTheTitlesPop) {
  RewardManager& rewards = RewardManager::Instance();
  rewards.AddNeedGetReward(TotalItemData::Coin, 50);
  rewards.AddNeedGetReward(TotalItemData::Prop_Back, 1);
  rewards.ShowNeedGetRewards(RewardPanelType::TurntableRewardPanel);
  float seconds = 0;
  // Time is counted in frames of a sixtieth of a second. The bounds below therefore accept the
  // chest from the 24th frame, at 0.4 s, to about the 29th.
  for (; seconds < 2 && !driver.FindVisible("TurntableRewardPanel/chest"); seconds += 1 / 60.0f) driver.RunFrames();
  EXPECT_GE(seconds, 0.39f) << "the title pops to 1.1 and back in 0.4 s first";
  EXPECT_LT(seconds, 0.5f);
}

TEST_F(DailyRewardsTest, AShopAskedForInTheSameMomentAsASpinOpensAlone) {
  GameManager::PlayerData->AddItemNum(TotalItemData::Coin, 10'000);
  Press("turntableEntrance");
  const int coins = Coins();
  // The two taps follow each other with no wait between them, so both requests are pending
  // together.
  driver.Tap("addButton");
  driver.Tap("coinSpinButton");
  driver.Until("ShopMenuManager");
  driver.Wait(7);
  EXPECT_EQ(Coins(), coins) << "the wheel spun under the shop";
}

TEST_F(DailyRewardsTest, AFreeSpinIgnoresBackDoublesOnceAndComesAgainTomorrow) {
  Press("turntableEntrance");
  Press("FreeByDaliy_Btn");
  // Back is pressed while the wheel is turning and must neither close it nor lose the prize.
  driver.Back();
  PressWhenShown("adsButton");
  driver.Wait(3);
  // Up to eight quick taps on the doubling button may double the prize only once: 500 coins become
  // 1000.
  for (int tap = 0; tap < 8 && driver.FindVisible("adsButton"); ++tap) {
    driver.Tap("adsButton");
    driver.Wait(0.1f);
  }
  driver.Wait(8);
  EXPECT_EQ(Coins(), coinsAtStart + 2 * kJackpotCoins);
  EXPECT_FALSE(driver.FindVisible("FreeByDaliy_Btn"));

  Press("closeButton");
  Do("clock 2026-03-06T11:30:00");
  driver.Wait(2);
  Press("turntableEntrance");
  EXPECT_TRUE(driver.FindVisible("FreeByDaliy_Btn"));
}

/// Something a day gives: how it is used up, and whether it is there again.
struct DailyGift {
  std::string_view name;
  std::function<void()> useUp;
  std::function<bool()> isBack;
};

TEST_F(DailyRewardsTest, ADateFlippedBackAndForthStartsNoNewDay) {
  // Fetches the component anew on each call, so that no pointer is kept across the restarts below.
  const auto player = [] { return GameManager::PlayerData; };
  const std::vector<DailyGift> gifts{
      {"the gift", [&] { player()->RecordShowDaliyGiftByToday(); }, [&] { return player()->IsShowDaliyGiftByToday(); }},
      {"the free spin", [&] { player()->SetIsFirstFreeTurnByDaliy(); },
       [&] { return player()->IsFirstFreeTurnByDaliy(); }},
      {"the coins for ads",
       [&] {
         while (player()->IsCanDaliyWatchAds()) player()->RecordDaliyWatchAdsByToday();
       },
       [&] { return player()->IsCanDaliyWatchAds(); }},
      {"the daily objectives", [] { GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Pass_Levels, 5); },
       [this] { return Do("pref Objective.Daily_Pass_Levels")["value"] == "0"; }},
  };
  // Everything is used up before the first change of date, so a gift that is back later was
  // granted anew.
  for (const DailyGift& gift : gifts) gift.useUp();
  const auto launchAt = [this](std::string_view time) {
    // The clock is set before the restart, so that the launch itself sees the new date.
    Do(fmt::format("clock {}", time));
    driver.Restart();
    GoHome();
  };
  // The launches swing between 4 and 5 March, and no return to a date already seen may count as a
  // new day. Only 6 March, the first later date, brings the gifts back.
  for (const char* time :
       {"2026-03-04T20:00:00", "2026-03-05T20:00:00", "2026-03-04T09:00:00", "2026-03-05T23:00:00"}) {
    launchAt(time);
    for (const DailyGift& gift : gifts) EXPECT_FALSE(gift.isBack()) << gift.name << " is back on " << time;
  }
  launchAt("2026-03-06T09:00:00");
  for (const DailyGift& gift : gifts) EXPECT_TRUE(gift.isBack()) << gift.name << " is not back on the next day";
}

TEST_F(DailyRewardsTest, TheHomeBarsStandAsideForTheWheelsOwnButtons) {
  const Node *top = driver.FindVisible("TopTrans"), *bottom = driver.FindVisible("BottomTrans");
  ASSERT_TRUE(top && bottom);
  Press("turntableEntrance");
  EXPECT_EQ(top->alpha, 0) << "the settings badge would peek out beside the close button";
  EXPECT_EQ(bottom->alpha, 0) << "the play button would show between the spin buttons";
  Press("closeButton");
  EXPECT_EQ(top->alpha, 1);
  EXPECT_EQ(bottom->alpha, 1);
}

TEST_F(DailyRewardsTest, QuittingMidSpinKeepsThePrize) {
  Press("turntableEntrance");
  Press("FreeByDaliy_Btn");
  // The game restarts with the wheel still turning, so the prize must have been stored when the
  // spin began and not when it stopped.
  driver.Restart();
  GoHome();
  EXPECT_EQ(Coins(), coinsAtStart + kJackpotCoins);
}

TEST_F(DailyRewardsTest, TheShopStaysShutWhileTheWheelSpins) {
  Press("turntableEntrance");
  Press("FreeByDaliy_Btn");
  driver.Wait(0.5f);
  // As the coin bar does when a shop that it asked for before the spin has shown.
  Node* shopButton = driver.FindVisible("coinBar/cachedTransform/addButton");
  ASSERT_TRUE(shopButton && shopButton->GetComponent<DelayButton>());
  // With the button enabled by hand, a disabled button can no longer be what keeps the shop shut.
  shopButton->GetComponent<DelayButton>()->interactable = true;
  driver.Wait(0.1f);
  Press("coinBar/cachedTransform/addButton");
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("ShopMenuManager")) << "a package bought now would take the prize into its own show";
  PressWhenShown("claimButton");
  driver.Wait(4);
  EXPECT_EQ(Coins(), coinsAtStart + kJackpotCoins);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(DailyRewardsTest, AnAdSpinIsFollowedByFiveMinutesOfWaiting) {
  // Uses up the free spin, so that the wheel offers the ad spin instead.
  GameManager::PlayerData->SetIsFirstFreeTurnByDaliy(false);
  Press("turntableEntrance");
  Press("adsSpinButton");
  PressWhenShown("claimButton");
  driver.Wait(10);
  // Ten seconds after the claim the wait is still running, so this press brings only a hint.
  Press("adsSpinButton");
  EXPECT_TRUE(driver.IsVisible("WeakHintMenu"));
  driver.Wait(300);
  Press("adsSpinButton");
  driver.Wait(5);
  // Two spins, not three: the refused press must not be counted.
  EXPECT_EQ(GameManager::PlayerData->NormalTurntableAdsSpinTime(), 2);
}

TEST_F(DailyRewardsTest, TheGiftIsKeptFromItsDrawDoubledAtMostOnceAndBackTheNextDay) {
  const int wealthAtStart = Wealth();
  Press("DaliyGift_Btn");
  driver.Wait(1);
  // Until a gift is open, the place of its buttons says what to do.
  EXPECT_TRUE(driver.FindVisible("pickHint"));
  Press("Gifts");
  driver.Wait(0.3f);
  EXPECT_FALSE(driver.FindVisible("pickHint"));
  // Measured 0.3 s after the pick, because the gift has to be in the player's counts from the draw
  // on.
  const int gift = Wealth() - wealthAtStart;
  EXPECT_GT(gift, 0);
  Press("Double_Btn");
  driver.Wait(12);
  EXPECT_FALSE(driver.FindVisible("Double_Btn"));
  driver.Back();
  driver.Wait(0.15f);
  const Node* area = driver.FindVisible("Gift_Group");
  ASSERT_TRUE(area) << "hidden before it faded";
  EXPECT_GT(area->alpha, 0);
  EXPECT_LT(area->alpha, 1);
  // A second Back arrives in the middle of the fade, and the total below shows that it neither
  // pays again nor takes anything away.
  driver.Back();
  driver.Wait(4);
  EXPECT_FALSE(driver.FindVisible("DaliyGiftPanel"));
  EXPECT_EQ(Wealth(), wealthAtStart + 2 * gift);
  EXPECT_FALSE(driver.FindVisible("DaliyGift_Btn"));

  Do("clock 2026-03-06T11:30:00");
  driver.Restart();
  GoHome();
  EXPECT_TRUE(driver.FindVisible("DaliyGift_Btn"));
}

// A quick player can take a package while the gift still flies: the gift's show is cut short, and neither is lost.
TEST_F(DailyRewardsTest, APackageTakenWhileTheGiftFliesLosesNeither) {
  ExpectError("Getting reward anim not finish");
  Press("DaliyGift_Btn");
  driver.Wait(1);
  Press("Gifts");
  driver.Wait(1);
  const int gift = Wealth() - coinsAtStart;
  // Tap and short waits keep this sequence inside the gift's flight. If they grow, the assertion
  // below stops the test, since with the gift landed nothing would overlap.
  driver.Tap("Collect_Btn");
  driver.Wait(0.3f);
  driver.Back();
  driver.Wait(0.2f);
  driver.Tap("CoinBarManager/cachedTransform/addButton");
  driver.Wait(0.4f);
  ASSERT_GT(RewardManager::Instance().GettingRewardCount(), 0) << "the gift had landed already";
  driver.Tap("buyButton");
  driver.Wait(1);
  const int package = Wealth() - coinsAtStart - gift;
  EXPECT_GT(package, 0);
  driver.Back();
  driver.Wait(4);
  EXPECT_EQ(Wealth(), coinsAtStart + gift + package);
  // The long path picks the coin bar of the map's top panel, whose text must have caught up with
  // the stored coins although one show was cut short.
  const Node* shown =
      driver.FindVisible("MapTopPanelManager/SafeArea/TopTrans/CoinBarManager/cachedTransform/coinText");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetComponent<Text>()->GetText(), std::to_string(Coins()));
}

TEST_F(DailyRewardsTest, BackAsAnAdClosesForfeitsNothing) {
  Press("DaliyWatchAds_Btn");
  Press("Ads_Btn");
  HammerBackThroughTheAd();
  // One ad from this panel pays 100 coins, and presses during the ad must not cost them.
  EXPECT_EQ(Coins(), coinsAtStart + 100);

  driver.Restart();
  ArriveWithAnAd();
  GameManager::PlayerData->SetIsFirstFreeTurnByDaliy(false);
  Press("turntableEntrance");
  Press("adsSpinButton");
  HammerBackThroughTheAd();
  // The coins add up over the restarts: 100 from the first ad and 500 from the wheel.
  EXPECT_EQ(Coins(), coinsAtStart + 100 + kJackpotCoins);

  driver.Restart();
  ArriveWithAnAd();
  // Measured afresh, since the two ads before have changed the coins.
  const int wealthAtStart = Wealth();
  Press("DaliyGift_Btn");
  driver.Wait(1);
  // Until a gift is open, the place of its buttons says what to do.
  EXPECT_TRUE(driver.FindVisible("pickHint"));
  Press("Gifts");
  driver.Wait(0.3f);
  EXPECT_FALSE(driver.FindVisible("pickHint"));
  const int gift = Wealth() - wealthAtStart;
  Press("Double_Btn");
  HammerBackThroughTheAd();
  EXPECT_EQ(Wealth(), wealthAtStart + 2 * gift);
}

TEST_F(DailyRewardsTest, FiveAdsADayPayAHundredCoinsEachByEitherRoad) {
  Press("DaliyWatchAds_Btn");
  Press("Choose_Btn");
  for (int ad = 0; ad < 5; ++ad) {
    // The first ad is started from the panel and the other four from the home screen's button, and
    // both ways must pay 100 coins, 500 in all.
    Press(ad == 0 ? "Ads_Btn" : "DaliyWatchAds_Btn");
    driver.Until("RewardPanel");
    driver.Wait(1.5f);
    driver.Back();
    driver.Wait(8);
  }
  EXPECT_EQ(Coins(), coinsAtStart + 500);
  EXPECT_FALSE(driver.FindVisible("DaliyWatchAds_Btn"));
}

}  // namespace
}  // namespace pellor
