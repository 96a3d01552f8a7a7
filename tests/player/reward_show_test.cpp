/*
 * Plays reward shows from the moment rewards are added until they reach the bars, and checks that
 * saved amounts, texts on screen and completion callbacks agree, even when a show is cut off. A
 * test adds rewards, starts a show and lets time run. With autoGet the show collects by itself;
 * otherwise it waits for a tap, which OnBackKey can stand in for. Amounts are compared with those
 * read beforehand, since the player already owns some. The last two tests check the coin format
 * and the places of icons on their own.
 */
#include "framework/events/event_component.h"
#include "player/bars/coin_bar_manager.h"
#include "player/rewards/icons/retired_fly_rewards.h"
#include "player/rewards/icons/task_fly_reward.h"
#include "player/rewards/reward_layout.h"
#include "support/rewards_fixture.h"

namespace pellor {
namespace {

using namespace testing;
using enum RewardPanelType;

constexpr TotalItemData kCoin = TotalItemData::Coin, kStar = TotalItemData::Star, kUndo = TotalItemData::Prop_Back;

class RewardShowTest : public RewardsTest, public Object {
 protected:
  // Every show started here adds to the same completions, so tests that run several rounds either
  // set it back or count on from the last.
  bool Show(RewardPanelType panel, bool autoGet = false) {
    return Rewards().ShowNeedGetRewards(this, panel, autoGet, [this] { ++completions; });
  }
  static std::vector<std::string> Amounts() { return Texts(*Rewards().GetRewardArea()); }

  int completions = 0;
};

TEST_F(RewardShowTest, WaitsForTheTapAndThenCountsUpWithoutRunningAhead) {
  const UIForm &coins = Open("CoinBarManager"), &stars = Open("StarBarManager");
  const int before = Main(kCoin), starsBefore = Main(kStar);
  Rewards().AddNeedGetReward(kCoin, 60);
  Rewards().AddNeedGetReward(kStar, 2);
  Rewards().AddNeedGetReward(kCoin, 40);
  Rewards().AddNeedGetReward(kUndo, 0);
  ASSERT_TRUE(Show(DefaultRewardPanel));
  EXPECT_TRUE(Rewards().OnBackKey()) << "swallowed while loading";
  RunSeconds(3);
  // Rewards of one kind are merged, 60 + 40 = 100, and the undo with an amount of 0 gets no icon.
  EXPECT_THAT(Amounts(), ElementsAre("100", "x 2"));
  EXPECT_EQ(Main(kCoin), before);

  // The panel has loaded by now, so this second press counts as the tap.
  Rewards().OnBackKey();
  std::vector<int> shown;
  // The bar's number is read after each frame. It must never fall, must pass through more than 20
  // different values, and must end exactly 100 higher.
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames();
    shown.push_back(std::stoi(Texts(coins).front()));
  }
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 20u);
  EXPECT_EQ(shown.back(), before + 100);
  EXPECT_THAT(Texts(stars), ElementsAre(std::to_string(starsBefore + 2)));
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RewardShowTest, ARestartAtAnyMomentNeitherLosesNorDoubles) {
  // Tries 20 moments, from 0 to 247 frames in steps of 13, so the restart falls into different
  // stages of the show.
  for (int frames = 0; frames < 260; frames += 13) {
    const int coins = Player().CoinNum(), undos = Player().GetItemNum(kUndo);
    Rewards().AddNeedGetReward(kCoin, 100);
    Rewards().AddNeedGetReward(kUndo, 3);
    Show(DefaultRewardPanel, true);
    RunFrames(frames + 1);
    Restart();
    // Another show runs to its end after the restart, and only then are the amounts compared. A
    // lost reward would leave the count unchanged, a doubled one would add 200 coins.
    Rewards().AddNeedGetReward(kStar, 1);
    Show(None, true);
    RunSeconds(1.5f);
    EXPECT_EQ(Main(kCoin), coins + 100) << frames;
    EXPECT_EQ(Player().CoinNum(), coins + 100) << frames;
    EXPECT_EQ(Main(kUndo), undos + 3) << frames;
  }
}

TEST_F(RewardShowTest, EveryPanelEndsCleanlyWithNoBarAndNoCompletion) {
  // The default panel comes twice in a row, so a panel that has already been used is shown again.
  for (const RewardPanelType panel :
       {DefaultRewardPanel, DefaultRewardPanel, ChestRewardPanel, RoyalChestRewardPanel, NewPlayerPackageRewardPanel}) {
    SCOPED_TRACE(EnumName(panel));
    Rewards().AddNeedGetReward(kCoin, 3);
    Rewards().AddNeedGetReward(kUndo, 1);
    // Neither an owner nor a completion is given, and no bar is open for the coins to fly to.
    Rewards().ShowNeedGetRewards(panel);
    Collect();
    EXPECT_EQ(Rewards().GettingRewardCount(), 0);
    EXPECT_FALSE(Rewards().OnBackKey());
    EXPECT_THAT(Texts(Rewards()), IsEmpty());
    EXPECT_FALSE(Rewards().GetRewardPanel(panel)->GetNode()->Find("ClearBg")->ActiveSelf());
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RewardShowTest, ASecondShowCutsTheFirstShortAtAnyMoment) {
  ExpectError("Getting reward anim not finish");
  for (const int frames : {0, 1, 10, 45, 70, 110}) {
    SCOPED_TRACE(frames);
    completions = 0;
    // Starts each round without anything left over from the one before, and before the coins are
    // read.
    Rewards().OnRelease();
    const int coins = Player().CoinNum();
    Rewards().AddNeedGetReward(kCoin, 50);
    Show(DefaultRewardPanel, true);
    RunFrames(frames);
    Rewards().AddNeedGetReward(kCoin, 7);
    Show(DefaultRewardPanel);
    // The show that was cut short completes within the second call to Show, before another frame
    // runs.
    EXPECT_EQ(completions, 1);
    RunSeconds(4);
    // The first 50 coins are already settled, so the new panel offers only the 7. Together they
    // make the 57 checked below.
    EXPECT_THAT(Texts(Rewards()), UnorderedElementsAre("Rewards", "Tap to collect", "7"));
    Collect();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Main(kCoin), coins + 57);
  }
  // Each also accepts an empty list, so it does not matter how many rounds log this error, only
  // that no other is logged.
  EXPECT_THAT(log.errors, Each(HasSubstr("Getting reward anim not finish")));
}

TEST_F(RewardShowTest, RewardsAddedDuringAShowWaitForTheNextWhichItsCompletionMayStart) {
  Rewards().AddNeedGetReward(kStar, 1);
  // The first show gets a completion of its own that starts the second, so the counter rises only
  // when the second one ends.
  Rewards().ShowNeedGetRewards(this, None, true, [this] { Show(DefaultRewardPanel); });
  RunFrames(20);
  // Added while the first show is running, so it stays out of that one and appears in the next as
  // "x 4".
  Rewards().AddNeedGetReward(kUndo, 4);
  RunSeconds(3);
  EXPECT_THAT(Amounts(), ElementsAre("x 4"));
  Collect();
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RewardShowTest, EnteringALevelDropsTheShowButNotTheRewards) {
  for (const int frames : {0, 20, 100}) {
    const int coins = Player().CoinNum();
    Rewards().AddNeedGetReward(kCoin, 10);
    Rewards().AddNeedGetReward(TotalItemData::FromInt(805), 1);
    Show(DefaultRewardPanel, true);
    RunFrames(frames);
    Rewards().AddNeedGetReward(kCoin, 5);
    // Drops the running show together with the 5 coins still waiting for their turn. All 15 are
    // credited nevertheless, but no completion is called.
    Rewards().OnRelease();
    RunSeconds(4);
    EXPECT_EQ(Player().CoinNum(), coins + 15);
    EXPECT_EQ(Rewards().NeedGetRewardCount(), 0);
    EXPECT_FALSE(Rewards().OnBackKey());
    EXPECT_THAT(Texts(Rewards()), IsEmpty());
  }
  EXPECT_EQ(completions, 0);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RewardShowTest, CompletesWhenThereIsNothingToShowOrNoPanelToShowItIn) {
  ExpectError("Get reward type is none");
  ExpectError("Get Asset PinataRewardPanel GetDownloadSize Error");
  ExpectError("load PinataRewardPanel fail");
  Rewards().AddNeedGetReward(TotalItemData::RemoveAds, 1);
  // Removing ads is granted without anything to show, so Show returns false and the completion has
  // already been called.
  EXPECT_FALSE(Show(DefaultRewardPanel));
  EXPECT_TRUE(Player().IsRemoveAds());
  EXPECT_EQ(completions, 1);

  Rewards().AddNeedGetReward(TotalItemData::None, 1);
  Show(DefaultRewardPanel);
  RunFrames(5);
  EXPECT_EQ(completions, 2);

  const UIForm& bar = Open("CoinBarManager");
  const int coins = Main(kCoin);
  Rewards().AddNeedGetReward(kCoin, 9);
  // The panel cannot be loaded, yet the 9 coins still reach the open bar and the show completes.
  Show(PinataRewardPanel);
  RunFrames(5);
  EXPECT_TRUE(log.Contains("load PinataRewardPanel fail"));
  EXPECT_EQ(completions, 3);
  EXPECT_THAT(Texts(bar), ElementsAre(std::to_string(coins + 9)));
  EXPECT_FALSE(Rewards().OnBackKey());
}

TEST_F(RewardShowTest, AnIconThatFailsToLoadIsLeftOut) {
  ExpectError("Can not load asset 'NoSuchIcon'");
  // Changes the icon's name for stars only, so the undo beside it loads as usual.
  struct FaultyArea : RewardArea {
    std::string FlyRewardName(const TotalItemData& type) const override {
      return type == kStar ? "NoSuchIcon" : RewardArea::FlyRewardName(type);
    }
  };
  RewardArea& area = *Node::Root()->CreateChild("Area")->AddComponent<FaultyArea>();
  area.OnInit({{kStar, 1}, {kUndo, 1}}, true);
  RunFrames(2);
  // An icon that failed still counts as finished loading, so the area becomes ready with one icon
  // out of two.
  EXPECT_TRUE(area.CheckLoadComplete());
  EXPECT_EQ(area.IconCount(), 1);
}

TEST_F(RewardShowTest, ABackgroundEndsInItsPopupOrWithoutItWhenThatFails) {
  ProbeFormHelper& forms = ProbeFormHelper::Install();
  for (const bool fails : {true, false}) {
    completions = 0;
    // In the first round the popup cannot be opened, in the second it can.
    forms.missing = fails ? std::set<std::string>{"GetBGOrTileItemPanel"} : std::set<std::string>{};
    // These two have the same hash.
    Rewards().AddNeedGetReward({805, 9, 8}, 1);
    Rewards().AddNeedGetReward({809, 5, 8}, 1);
    // The background is owned as soon as it is added, before any show.
    EXPECT_TRUE(Player().IsOwnBGID(9));
    Show(DefaultRewardPanel);
    RunSeconds(1);
    EXPECT_THAT(Amounts(), SizeIs(2));
    Collect();
    // With the popup open, completion waits until it is hidden. Without it the completion has
    // already come, and the hiding below must not cause a second one.
    EXPECT_EQ(completions, fails ? 1 : 0);
    GameManager::UI->HideUIForm("GetBGOrTileItemPanel");
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(RewardShowTest, DoublingChangesOnlyWhatIsShown) {
  const int coins = Player().CoinNum();
  Rewards().AddNeedGetReward(kCoin, 50);
  Rewards().AddNeedGetReward(kUndo, 2);
  Show(DefaultRewardPanel);
  RunSeconds(1);
  // The callback taps once the doubling has finished, so the show goes on to its end without
  // another tap from the test.
  Rewards().GetRewardArea()->DoubleNumberText(this, [] { Rewards().OnBackKey(); });
  RunSeconds(0.9f);
  // 50 coins show as 100 and 2 undos as 4, while the player is credited with just the 50 coins in
  // the end.
  EXPECT_THAT(Amounts(), ElementsAre("100", "x 4"));
  const Node* floating = Rewards().GetRewardArea()->GetNode()->Find("fadeText");
  ASSERT_TRUE(floating);
  EXPECT_EQ(floating->GetComponent<Text>()->GetText(), "+100") << "the floating text is doubled with the amount";
  RunSeconds(4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Main(kCoin), coins + 50);
}

TEST_F(RewardShowTest, ALentIconStandsInForTheAreasOwnAndStaysWithItsMaker) {
  int hits = 0;
  GameManager::Event->Subscribe<CoinNumChangeEventArgs>(this, [&](const auto& args) { hits += args.ChangeNum == 10; });
  const Ref icon = &Build<TaskFlyReward>();
  icon->Init({kCoin}, {89}, 1, true);
  Rewards().AddNeedGetReward(kCoin, 89);
  Rewards().AddRewardFlyObject(icon.Get());
  Show(DefaultRewardPanel, true);
  RunSeconds(0.3f);
  // The lent icon takes the place of the one the area would make for the coins, so there is one
  // icon and not two.
  EXPECT_EQ(Rewards().GetRewardArea()->IconCount(), 1);
  RunSeconds(4);
  EXPECT_EQ(hits, 9);
  EXPECT_EQ(completions, 1);
  // Once the show is over the icon is back under the root, where its maker can go on using it.
  EXPECT_EQ(icon->GetNode()->Parent(), Node::Root());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RewardShowTest, TheRetiredIconsFinishWithoutAReceiver) {
  for (FlyReward* icon : std::initializer_list<FlyReward*>{
           &Build<LifeFlyReward>(), &Build<IncreaseLifeLimitFlyReward>(), &Build<RoyalPassTeamFlyReward>()}) {
    // The calls follow the order of a real flight. With no receiver to fly to, each icon must
    // still report within a second that it has finished.
    icon->OnInit(kUndo, 1, 1, true);
    icon->OnShow();
    icon->Fly({0.5f, 0.5f});
    RunSeconds(1);
    EXPECT_TRUE(icon->GetRewardAnimFinish()) << icon->Name();
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RewardShowTest, CoinsGoToTheLatestBarOnScreenAndAHiddenBarDoesNotCount) {
  UIForm& lower = Open("CoinBarManager");
  CoinBarManager& upper = Build<CoinBarManager>();
  upper.Init(nullptr);
  EXPECT_EQ(Rewards().CoinFlyReceiver(), &upper);
  // Hiding the latest bar hands the coins to the one opened before it, without either being
  // released.
  upper.GetNode()->SetActive(false);
  EXPECT_EQ(Rewards().CoinFlyReceiver()->GetReceiverObject(), lower.GetNode());

  const int left = Main(kCoin) - 50;
  Player().UseItem(kCoin, 50);
  RunSeconds(0.25f);
  upper.GetNode()->SetActive(true);
  EXPECT_EQ(std::stoi(Texts(upper).front()), left);
  // A quarter of a second into the count, the visible bar is about halfway through the 50 coins.
  // The bar that was hidden shows the final number at once when it returns.
  EXPECT_NEAR(std::stoi(Texts(lower).front()), left + 25, 5);
  upper.Release();
  lower.Hide();
  EXPECT_EQ(Rewards().CoinFlyReceiver(), nullptr);
}

TEST_F(RewardShowTest, OnlyTheBarTheCoinsLandOnFlinchesAndEveryBarOnScreenCounts) {
  UIForm& lower = Open("CoinBarManager");
  CoinBarManager& upper = Build<CoinBarManager>();
  upper.Init(nullptr);
  const auto scaleOf = [](const UIForm& bar) { return Ref(bar.GetNode()->Find("cachedTransform"))->scale.x; };
  const int coins = Main(kCoin);
  Rewards().AddNeedGetReward(kCoin, 70);
  Show(None, true);
  // Both start at the resting scale of 1 and keep the smallest value seen, so even a brief flinch
  // is caught.
  float upperLeast = 1, lowerLeast = 1;
  for (int frame = 0; frame < 250; ++frame) {
    RunFrames();
    upperLeast = std::min(upperLeast, scaleOf(upper));
    lowerLeast = std::min(lowerLeast, scaleOf(lower));
  }
  EXPECT_LT(upperLeast, 0.95f);
  // The lower bar must not shrink at all, although its number rises by the same 70 coins.
  EXPECT_EQ(lowerLeast, 1);
  EXPECT_THAT(Texts(upper), ElementsAre(std::to_string(coins + 70)));
  EXPECT_THAT(Texts(lower), ElementsAre(std::to_string(coins + 70)));
  EXPECT_EQ(completions, 1);
}

TEST_F(RewardShowTest, TheLightOnTheDimmingFadesWithItAsThePanelGoes) {
  // How opaque a picture is drawn: its own alpha times that of every node above it.
  const auto drawnAlpha = [](const Node* at) {
    float alpha = at->GetGraphic()->color.a;
    // Begins with the picture's own node and climbs to the root, so fading any node above the
    // picture counts too.
    for (; at; at = at->Parent()) alpha *= at->alpha;
    return alpha;
  };
  Rewards().AddNeedGetReward(kCoin, 10);
  ASSERT_TRUE(Show(DefaultRewardPanel));
  RunSeconds(2);
  const Node* dimming = Ref(Rewards().GetRewardPanel())->blackBg->GetNode();
  const Node* light = dimming->Children().front();
  const float dim = drawnAlpha(dimming), lit = drawnAlpha(light);
  // The light's alpha is a divisor below, and a light that cannot be seen would prove nothing.
  ASSERT_GT(lit, 0);
  Rewards().OnBackKey();
  int halfway = 0;
  for (int frame = 0; frame < 240 && dimming->ActiveInHierarchy(); ++frame) {
    // What is left of the dimming, from 1 down to 0. The light must have the same share left in
    // every frame, however bright it was to begin with.
    RunFrames();
    const float left = drawnAlpha(dimming) / dim;
    EXPECT_NEAR(drawnAlpha(light) / lit, left, 1e-4f) << "frame " << frame;
    // Counts frames between 20 and 80 percent; a dimming that vanished at once would have none.
    halfway += left > 0.2f && left < 0.8f;
  }
  EXPECT_FALSE(dimming->ActiveInHierarchy());
  EXPECT_GT(halfway, 0) << "the dimming fades rather than vanishing";
}

TEST_F(RewardShowTest, AShowsOptionsHoldForThatShowWhileItsOwnerLives) {
  int starts = 0;
  const auto count = [&] { ++starts; };
  // The owner is passed in, so a test can end its life while the show goes on.
  const auto show = [](const Owner& owner, RewardShowOptions options) {
    Rewards().AddNeedGetReward(kCoin, 10);
    Rewards().ShowNeedGetRewards(owner, DefaultRewardPanel, false, {}, {}, {}, std::move(options));
  };
  // Reads the dimming while the panel is up, then taps and leaves four seconds for the show to
  // end, so that the next starts afresh.
  const auto dimmingThenCollect = [this] {
    RunSeconds(2);
    const float alpha = Ref(Rewards().GetRewardPanel())->blackBg->GetNode()->GetGraphic()->color.a;
    Rewards().OnBackKey();
    RunSeconds(4);
    return alpha;
  };
  show(this, {.clearDimming = true, .onPanelStartShow = count});
  EXPECT_EQ(dimmingThenCollect(), 0);
  EXPECT_EQ(starts, 1);
  show(this, {});
  EXPECT_GT(dimmingThenCollect(), 0.5f) << "the next show dims again";
  Scope gone;
  show(gone, {.clearDimming = true, .onPanelStartShow = count});
  // The owner is gone before the panel appears, so its options no longer apply: the show dims as
  // usual and the start is not counted.
  gone.Cancel();
  EXPECT_GT(dimmingThenCollect(), 0.5f);
  EXPECT_EQ(starts, 1);
}

// From 10000 on, the amount is divided by 1000 and given one decimal, so 12345 becomes 12.345 and
// then "12.3k". There is no larger unit, and millions stay in thousands as well.
TEST(CoinFormat, ShortensFromTenThousand) {
  EXPECT_EQ(FormatCoins(9999), "9999");
  EXPECT_EQ(FormatCoins(10000), "10.0k");
  EXPECT_EQ(FormatCoins(12345), "12.3k");
  EXPECT_EQ(FormatCoins(12350), "12.4k");
  EXPECT_EQ(FormatCoins(10250), "10.3k") << "a half rounds away from zero";
  // 12.25 is exact in binary, so rounding a half to the even digit would give "12.2k" here.
  EXPECT_EQ(FormatCoins(12250), "12.3k");
  EXPECT_EQ(FormatCoins(1234567), "1234.6k");
}

TEST(RewardLayout, PlacesIconsInRowsAndThenOnArcs) {
  // The index counts from 0. Of 5 icons, the one at index 3 is the first of the lower row, at x
  // -160 and y -150.
  const struct {
    int index, count;
    Vec2 place;
  } cases[] = {{0, 1, {0, 0}},     {0, 2, {-170, 0}},      {3, 5, {-160, -150}}, {7, 8, {170, -270}},
               {3, 10, {-390, 0}}, {10, 11, {390, -260}},  {2, 13, {0, 300}},    {1, 13, {-220, 226.5f}},
               {9, 14, {0, -60}},  {8, 13, {-105, -84.5f}}};
  for (const auto& [index, count, place] : cases) {
    // Places on the arcs are written with one decimal at most, so a distance under 0.1 is taken as
    // equal.
    EXPECT_LT(glm::distance(RewardLayout::Position(index, count), place), 0.1f) << index << " of " << count;
  }
}

}  // namespace
}  // namespace pellor
