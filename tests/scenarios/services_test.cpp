/*
 * Plays the game's outside services from the player's side: ads, sign-in, account deletion,
 * rating, reminders, quitting and the debugger. Most tests call Start to reach the home screen,
 * open a form by name with Show, press its buttons and then look at visible forms, saved records,
 * logged events or opened links. Driver settings such as ads.show or sign_in.google decide how a
 * service answers, so they are set before the press that calls it. Those that would spoil a later
 * round are set back to null.
 */
#include "drive/autoplayer.h"
#include "drive/board_player.h"
#include "engine/core/application.h"
#include "engine/text/text.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/debug/debugger_component.h"
#include "framework/events/event_component.h"
#include "framework/tasks/task_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/leaderboard/leader_board_task_manager.h"
#include "map/decoration/decoration_model.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "services/ads/ads_component.h"
#include "services/debug/operations_window.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesScenario : public GameTest {
 protected:
  // Needed again after driver.Restart(), since it both waits for the home screen and listens for
  // opened links. AFailedReviewEndsInTheStore does so in each round and still counts one link.
  void Start() {
    GoHome();
    Device::Instance().onOpenUrl.Add(driver, [this](const std::string& url) { links.push_back(url); });
  }
  void Show(const std::string& form) {
    Do("show " + form);
    driver.Wait(0.5f);
  }
  // The press comes first because the typed text goes to the field that has the focus.
  void Type(std::string_view field, const std::string& text) {
    Press(field);
    Do("type " + text);
    driver.Wait(0.1f);
  }
  void Rate(int stars) {
    Show("EvaluationMenu");
    Press(fmt::format("Star{}/Star_Btns", stars));
    Press("Rate_Btn");
  }
  // A record that does not exist reads as an empty string, which is how the tests tell that
  // something was deleted.
  std::string Stored(std::string_view record) { return Preferences::Instance().GetString(record); }

  std::vector<std::string> links;
};

TEST_F(ServicesScenario, ATestAdHoldsTheGameUntilItIsClosed) {
  // Rewarded ads start at level 8, so at a lower level the wait for a loaded ad would fail.
  Do(R"(pref Player.LevelModelData {"Level":8})");
  Start();
  std::vector<bool> earned;
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(
      driver, [&](const auto& outcome) { earned.push_back(outcome.EarnedReward); });
  // Closed after 1 second the ad earns nothing, after 20 it does, hence false and then true. Each
  // round waits for a fresh ad, as the last one is used up.
  for (const float watched : {1.0f, 20.0f}) {
    ASSERT_TRUE(driver.RunUntil([] { return GameManager::Ads->CheckRewardedAdIsLoaded(); }));
    ASSERT_TRUE(GameManager::Ads->ShowRewardedAd("Tag"));
    // At home the back key would raise TopSureQuitPanel. Pressed during the ad it must not reach
    // the game, which the last check of the round confirms once the ad is gone.
    driver.Back();
    driver.Wait(watched);
    EXPECT_TRUE(Application::Instance().InBackground());
    Press("CloseAd_Btn");
    EXPECT_FALSE(Application::Instance().InBackground());
    EXPECT_FALSE(driver.IsVisible("TopSureQuitPanel"));
  }
  EXPECT_THAT(earned, ElementsAre(false, true));
}

TEST_F(ServicesScenario, ALevelKeepsTheBannersRoomFromTheStartAndNeverJumpsWhenItComes) {
  Do(R"(pref Player.LevelModelData {"Level":14})");
  Do("show PellorPanel");
  const auto props = [this] { return driver.FindVisible("SkillItemParent")->CanvasPosition().y; };
  // Measured while the banner's height is still 0. Had the layout not kept its room from the
  // start, the props would move when the banner comes within the next 10 seconds.
  const float before = props();
  EXPECT_EQ(GameManager::Ads->BannerAdsHeight(), 0);
  driver.Wait(10);
  EXPECT_GT(GameManager::Ads->BannerAdsHeight(), 0);
  EXPECT_EQ(GameManager::Ads->ReservedBannerHeight(), GameManager::Ads->BannerAdsHeight());
  EXPECT_FLOAT_EQ(props(), before);
}

TEST_F(ServicesScenario, TheBoardPausesForARealInterruptionButNotForAnAd) {
  ExpectError("InterstitialAd Failed To Show");
  Start();
  Do("level 12");
  for (const char* show : {"earn", "fail"}) {
    driver.Set("ads.show", show);
    ASSERT_TRUE(driver.RunUntil([] { return GameManager::Ads->ShowInterstitialAd(); }));
    driver.Wait(4);
    EXPECT_FALSE(driver.IsVisible("GameSettingPanel")) << show;
  }
  // Taking the list out with exchange leaves the driver without errors. Exactly one is expected,
  // from the round where the ad fails to show; the earned one logs none.
  EXPECT_THAT(std::exchange(driver.stats.errors, {}), ElementsAre(HasSubstr("Failed To Show")));
  Do("pause");
  Do("resume");
  driver.Until("GameSettingPanel", 1);
}

TEST_F(ServicesScenario, ASecondSignInSavesItsOwnProviderAndNoToken) {
  Start();
  Show("SignInPanel");
  for (const char* button : {"Google_Btn", "FaceBook_Btn"}) {
    Press(button);
    Press("Accept_Btn");
    driver.Until("SaveYourDataPanel", 1);
    Press("Yes_Btn");
    Press("No_Btn");
    // Changed after the first sign-in, yet the saved record must still say Test Player, beside the
    // id and provider of the second.
    driver.Set("sign_in.display_name", "Somebody Else");
  }
  EXPECT_EQ(Json::parse(Stored("Player.PlayerLoginData")),
            Json({{"UserID", "test-facebook"}, {"UserName", "Test Player"}, {"LoginSdkName", "Facebook"}}));
  EXPECT_FALSE(log.Contains("token"));

  Show("ConnectAccountPanel");
  Press("Quit_Btn");
  // The two strings are joined, so the result is empty only if both the id and the provider are
  // gone.
  EXPECT_EQ(GameManager::PlayerData->UserID() + GameManager::PlayerData->LoginSdkName(), "");
}

TEST_F(ServicesScenario, EveryFailedSignInIsAnsweredAndLiftsTheVeil) {
  ExpectError("GoogleSignIn ERROR");
  struct Case {
    // The sheet is the button to press on the consent form, or null where the sign-in ends before
    // one is answered.
    const char *setting, *value, *button, *sheet;
  };
  Start();
  Show("SignInPanel");
  // The failures move along the sign-in: the provider does not initialise, the player cancels, the
  // provider fails, consent is declined, and at last the cloud refuses after consent was given.
  for (const Case& failure : {Case{"sign_in.facebook_init", "fail", "FaceBook_Btn", nullptr},
                              {"sign_in.facebook", "cancel", "FaceBook_Btn", nullptr},
                              {"sign_in.google", "fail", "Google_Btn", nullptr},
                              {"sign_in.google", "ok", "Google_Btn", "Decline_Btn"},
                              {"sign_in.cloud", "cancel", "FaceBook_Btn", "Accept_Btn"}}) {
    SCOPED_TRACE(failure.setting);
    driver.Set(failure.setting, failure.value);
    Press(failure.button);
    if (failure.sheet) Press(failure.sheet);
    driver.Until("FailSaveDataPanel", 1);
    EXPECT_FALSE(GameManager::UI->HasUIForm("LoadingMenu"));
    EXPECT_EQ(GameManager::PlayerData->UserID(), "");
    driver.Wait(0.5f);
    Press("Close_Btn");
    // Null puts the setting back to its default, so that the next case fails for its own reason
    // alone.
    driver.Set(failure.setting, nullptr);
  }
  // Five failures leave one logged error, the one from the case where Google itself fails.
  // Cancelling and declining are not errors.
  EXPECT_THAT(std::exchange(driver.stats.errors, {}), ElementsAre(HasSubstr("GoogleSignIn ERROR")));
}

TEST_F(ServicesScenario, DeletingTheAccountTakesTheWordAndLeavesNothing) {
  Do(R"(pref Player.LevelModelData {"Level":4})");
  Start();
  Show("ConnectAccountPanel");
  Press("DeleteAccount_Btn");
  Press("Continue_Btn");
  Type("Claim_InputField", "confirm");
  Press("Close_Btn");
  Press("Continue_Btn");
  // The small-letter word was not accepted, so the button that would delete the account stays
  // hidden.
  EXPECT_FALSE(driver.FindVisible("Ok_Btn"));
  Type("Claim_InputField", "CONFIRM");
  Press("Ok_Btn");
  Press("Continue_Btn");
  // Read after a restart, so that neither record may survive on disk nor be written back while the
  // game closes.
  driver.Restart();
  EXPECT_EQ(Stored("Player.LevelModelData") + Stored("notificationsStorage"), "");
}

TEST_F(ServicesScenario, TheOnePopupDeletionWantsTheWordInSmallLetters) {
  Do("pref Mark 1");
  Start();
  // The capitals that the other deletion form demands are refused here and leave Mark at 1; the
  // small letters wipe it. Mark is a record the game knows nothing of, so its loss shows that all
  // preferences go.
  for (const auto& [word, left] : {std::pair{"CONFIRM", "1"}, {"confirm", ""}}) {
    Show("DeleteAccountMenu");
    Press("continueButton");
    Type("inputField", word);
    Press("okButton");
    EXPECT_EQ(Stored("Mark"), left);
  }
}

TEST_F(ServicesScenario, ALowerStarTakesBackTheStarsAboveItAndOnlyCloses) {
  Start();
  Show("EvaluationMenu");
  EXPECT_EQ(driver.FindVisible("Star_Text")->GetComponent<Text>()->GetText(), "The best we can get!");
  EXPECT_TRUE(driver.FindVisible("GrayRate_Btn"));
  Press("Star3/Star_Btns");
  Press("Star1/Star_Btns");
  int lit = 0;
  for (int star = 1; star <= 5; ++star)
    lit += driver.FindVisible(fmt::format("Star{}/Star_Btns/Stars", star)) != nullptr;
  EXPECT_EQ(lit, 1);
  const Text& verdict = *driver.FindVisible("Star_Text")->GetComponent<Text>();
  EXPECT_EQ(verdict.GetText(), "I hate it");
  EXPECT_EQ(verdict.color, Color(1, 0, 0, 1));
  EXPECT_FALSE(driver.FindVisible("Hander_Obj"));
  // Emptied just before the press, so that the dump holds only what the rate button reports.
  driver.events.clear();
  Press("Rate_Btn");
  EXPECT_FALSE(driver.IsVisible("EvaluationMenu"));
  EXPECT_EQ(driver.events.dump(), R"([{"name":"Rate_Stars","params":{"Star":1}}])");
  EXPECT_THAT(links, IsEmpty());
}

TEST_F(ServicesScenario, FiveStarsLeadToTheReviewOnceAndThenToTheStore) {
  Start();
  Rate(4);
  EXPECT_FALSE(driver.FindVisible("Accept_Btn"));
  Rate(5);
  // Long enough for the hidden prompt to be destroyed.
  driver.Wait(30);
  Press("Accept_Btn");
  EXPECT_THAT(links, IsEmpty());
  // The first five-star rating went to the review and opened no link. This second one finds the
  // review used up and opens the store page instead.
  Rate(5);
  EXPECT_THAT(links, ElementsAre("market://details?id=com.example.pellor"));
}

TEST_F(ServicesScenario, AFailedReviewEndsInTheStore) {
  for (const char* step : {"review.request", "review.launch"}) {
    driver.Restart();
    // The mark that a rating was given outlives the restart. Left set, it would send the second
    // round straight to the store without trying the review.
    Do("pref PlayerData.ClickedRateButton 0");
    driver.Set(step, "fail");
    Start();
    Rate(5);
    EXPECT_EQ(std::exchange(links, {}).size(), 1u) << step;
    driver.Set(step, nullptr);
  }
}

TEST_F(ServicesScenario, RemindersAreScheduledAtLaunchUntilSwitchedOff) {
  Start();
  EXPECT_NE(Stored("notificationsStorage"), "");
  Show("MapSettingMenuPanel");
  Press("Notification_Btn");
  EXPECT_EQ(Stored("notificationsStorage"), "");
}

TEST_F(ServicesScenario, TheBackKeyAsksBeforeQuitting) {
  Start();
  // The first press opens the popup, the second closes it and the third opens it again, which
  // leaves it there for Quit_Btn.
  for (const bool asked : {true, false, true}) {
    driver.Back();
    driver.Wait(0.5f);
    EXPECT_EQ(driver.IsVisible("TopSureQuitPanel"), asked);
  }
  Press("Quit_Btn");
  EXPECT_TRUE(Application::Instance().QuitRequested());
}

TEST_F(ServicesScenario, TheQuitPopupThatNoScreenOpensClosesOrQuits) {
  Start();
  Show("QuitGameManager");
  Press("closeButton");
  EXPECT_FALSE(driver.IsVisible("QuitGameManager"));
  EXPECT_FALSE(Application::Instance().QuitRequested());
  Show("QuitGameManager");
  Press("quitButton");
  EXPECT_TRUE(Application::Instance().QuitRequested());
}

TEST_F(ServicesScenario, TheTenthTapOpensTheDebuggerWhoseCheatsReachTheRooms) {
  Start();
  Show("MapSettingMenuPanel");
  const DebuggerComponent& debugger = *GameManager::GetGameComponent<DebuggerComponent>();
  for (int tap = 1; tap <= 10; ++tap) {
    // Checked before each tap, so that nine taps are shown to be too few.
    EXPECT_FALSE(debugger.ActiveWindow());
    driver.Tap("Version_Text");
  }
  EXPECT_TRUE(debugger.ActiveWindow());

  // Aiming at area 3 must finish the areas before it and leave area 3 itself untouched: highest
  // finished 2, with 0 decorations done in 3.
  GameManager::GetGameComponent<OperationsWindow>()->SetDecorationAreaToTargetID(3);
  driver.Wait(1);
  DecorationModel& rooms = DecorationModel::Instance();
  EXPECT_EQ(rooms.GetDecorationOperatingAreaID(), 3);
  EXPECT_EQ(rooms.GetHighestFinishedDecorationAreaID(), 2);
  EXPECT_TRUE(rooms.CheckTargetAreaIsComplete(2));
  EXPECT_EQ(rooms.GetTargetAreaFinishedDecorationCount(3), 0);
}

/// Where the cheats page puts its buttons on a 1080 x 1920 screen.
namespace operations {
// Fixed pixels, so they hold only for this screen size and layout. A button added to or taken from
// the page shifts those below it.
constexpr Vec2 kPage{783, 219}, kCloseDebugger{294, 327};
constexpr Vec2 kLevelUp{915, 555}, kOpenTargetLevel{540, 678}, kLevelWin{540, 786}, kLevelLose{540, 894};
constexpr Vec2 kClearAll{520, 1014}, kRemoveAds{520, 1122}, kProps{520, 1229}, kCoins{520, 1337}, kStars{520, 1445};
constexpr Vec2 kSecondNetwork{520, 1553}, kChapterDown{164, 1661}, kChapterUp{873, 1661}, kDecorate{520, 1769};
/// Once the list is scrolled to its end.
constexpr Vec2 kNotification{520, 1375}, kLeaderBoardRank{520, 1481}, kClover{520, 1592}, kClimbWin{520, 1697},
    kClimbLoss{520, 1804};
}  // namespace operations

TEST_F(ServicesScenario, EveryCheatOfTheDebuggerDoesWhatItSays) {
  using namespace operations;
  Start();
  DebuggerComponent& debugger = *GameManager::GetGameComponent<DebuggerComponent>();
  const auto tap = [this](Vec2 pixel) {
    driver.Tap(pixel);
    driver.Wait(0.3f);
  };
  debugger.SetActiveWindow(true);
  driver.Wait(0.3f);
  tap(kPage);
  PlayerDataComponent& player = *GameManager::PlayerData;
  const int level = player.NowLevel();
  tap(kLevelUp);
  tap(kOpenTargetLevel);
  EXPECT_EQ(player.NowLevel(), level + 1);
  // Tapped outside a level, these two must raise no result panel. The loop further down taps them
  // during a level, where they do.
  tap(kLevelWin);
  tap(kLevelLose);
  EXPECT_FALSE(driver.IsVisible("GameWellDonePanel") || driver.IsVisible("ShopBuyItemPanel"));

  tap(kRemoveAds);
  EXPECT_TRUE(GameManager::Ads->IsRemovePopupAds());
  EXPECT_TRUE(player.IsRemoveAds());
  // The button is a switch, and both the ads component and the player's record must follow it each
  // way.
  tap(kRemoveAds);
  EXPECT_FALSE(GameManager::Ads->IsRemovePopupAds() || player.IsRemoveAds());
  const int coins = player.GetItemNum(TotalItemData::Coin), stars = player.GetItemNum(TotalItemData::Star);
  const int cranes = player.GetItemNum(TotalItemData::Prop_Grab);
  tap(kProps);
  tap(kCoins);
  tap(kStars);
  EXPECT_EQ(player.GetItemNum(TotalItemData::Prop_Grab), cranes + 100);
  EXPECT_EQ(player.GetItemNum(TotalItemData::Coin), coins + 100'000);
  EXPECT_EQ(player.GetItemNum(TotalItemData::Star), stars + 10);
  const bool secondNetwork = GameManager::Ads->IsUseMytarget();
  tap(kSecondNetwork);
  EXPECT_NE(GameManager::Ads->IsUseMytarget(), secondNetwork);
  // Tapped a second time to put the network back as it was.
  tap(kSecondNetwork);
  tap(kChapterDown);
  tap(kChapterUp);
  tap(kDecorate);
  EXPECT_EQ(DecorationModel::Instance().GetDecorationOperatingAreaID(), 2);
  EXPECT_TRUE(DecorationModel::Instance().CheckTargetAreaIsComplete(1));
  // The count stood at 10 above the start after kStars, so the taps since then have added 20 more.
  EXPECT_EQ(player.GetItemNum(TotalItemData::Star), stars + 30);

  // Dragging down brings the end of the list into view, so this moves the scroll bar at the right
  // edge and not the list itself.
  driver.Drag({995, 1100}, {995, 1900});
  tap(kNotification);
  EXPECT_TRUE(log.Contains("Queued event with ID"));
  tap(kLeaderBoardRank);
  EXPECT_EQ(GameManager::Task->LeaderBoardManager->CurrentRank(), 101);
  tap(kClover);
  ClimbBeanstalkTaskManager& climb = *GameManager::Task->ClimbBeanstalkTaskManager;
  tap(kClimbWin);
  tap(kClimbWin);
  EXPECT_EQ(climb.CurrentWinStreak(), 2);
  // A loss only counts while an event runs.
  tap(kClimbLoss);
  EXPECT_EQ(climb.CurrentWinStreak(), 2);
  tap(kCloseDebugger);
  EXPECT_FALSE(debugger.ActiveWindow());

  for (const auto& [button, outcome] : {std::pair(kLevelWin, "GameWellDonePanel"), {kLevelLose, "ShopBuyItemPanel"}}) {
    // The level is read anew in each round, because the win in the first may have raised it.
    EnterLevel(driver, player.NowLevel());
    driver.Wait(2);
    debugger.SetActiveWindow(true);
    driver.Wait(0.3f);
    // kPage is not tapped again, so the window has to reopen on the page it was left on.
    tap(button);
    tap(kCloseDebugger);
    driver.Until(outcome);
    EXPECT_THAT(driver.Forms(), Contains(outcome));
    Autoplayer(driver).ReturnHome();
  }

  Preferences::Instance().SetString("Probe", "kept?");
  debugger.SetActiveWindow(true);
  driver.Wait(0.3f);
  // The drag upwards returns the list to its start, where the position of kClearAll holds. The
  // wipe comes last because it takes the player's data with it.
  driver.Drag({995, 1500}, {995, 600});
  tap(kClearAll);
  EXPECT_EQ(Preferences::Instance().GetString("Probe"), "");
}

}  // namespace
}  // namespace pellor
