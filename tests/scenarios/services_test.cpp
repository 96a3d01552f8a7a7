#include "engine/core/application.h"
#include "framework/debug/debugger_component.h"
#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "map/decoration/decoration_model.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "services/ads/ads_component.h"
#include "services/debug/operations_window.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesScenario : public GameTest {
 protected:
  void Start() {
    GoHome();
    Device::Instance().onOpenUrl.Add(driver, [this](const std::string& url) { links.push_back(url); });
  }
  void Show(const std::string& form) {
    Do("show " + form);
    driver.Wait(0.5f);
  }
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
  std::string Stored(std::string_view record) { return Preferences::Instance().GetString(record); }

  std::vector<std::string> links;
};

TEST_F(ServicesScenario, ATestAdHoldsTheGameUntilItIsClosed) {
  Do(R"(pref Player.LevelModelData {"Level":8})");
  Start();
  std::vector<bool> earned;
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(
      driver, [&](const auto& outcome) { earned.push_back(outcome.EarnedReward); });
  for (const float watched : {1.0f, 20.0f}) {
    ASSERT_TRUE(driver.RunUntil([] { return GameManager::Ads->CheckRewardedAdIsLoaded(); }));
    ASSERT_TRUE(GameManager::Ads->ShowRewardedAd("Tag"));
    driver.Back();
    driver.Wait(watched);
    EXPECT_TRUE(Application::Instance().InBackground());
    Press("CloseAd_Btn");
    EXPECT_FALSE(Application::Instance().InBackground());
    EXPECT_FALSE(driver.IsVisible("TopSureQuitPanel"));
  }
  EXPECT_THAT(earned, ElementsAre(false, true));
}

TEST_F(ServicesScenario, TheBoardPausesForARealInterruptionButNotForAnAd) {
  Start();
  Do("level 12");
  for (const char* show : {"earn", "fail"}) {
    driver.Set("ads.show", show);
    ASSERT_TRUE(driver.RunUntil([] { return GameManager::Ads->ShowInterstitialAd(); }));
    driver.Wait(4);
    EXPECT_FALSE(driver.IsVisible("GameSettingPanel")) << show;
  }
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
    driver.Set("sign_in.display_name", "Somebody Else");
  }
  EXPECT_EQ(Json::parse(Stored("Player.PlayerLoginData")),
            Json({{"UserID", "test-facebook"}, {"UserName", "Test Player"}, {"LoginSdkName", "Facebook"}}));
  EXPECT_FALSE(log.Contains("token"));

  Show("ConnectAccountPanel");
  Press("Quit_Btn");
  EXPECT_EQ(GameManager::PlayerData->UserID() + GameManager::PlayerData->LoginSdkName(), "");
}

TEST_F(ServicesScenario, EveryFailedSignInIsAnsweredAndLiftsTheVeil) {
  struct Case {
    const char *setting, *value, *button, *sheet;
  };
  Start();
  Show("SignInPanel");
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
    driver.Set(failure.setting, nullptr);
  }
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
  EXPECT_FALSE(driver.FindVisible("Ok_Btn"));
  Type("Claim_InputField", "CONFIRM");
  Press("Ok_Btn");
  Press("Continue_Btn");
  driver.Restart();
  EXPECT_EQ(Stored("Player.LevelModelData") + Stored("notificationsStorage"), "");
}

TEST_F(ServicesScenario, TheOnePopupDeletionWantsTheWordInSmallLetters) {
  Do("pref Mark 1");
  Start();
  for (const auto& [word, left] : {std::pair{"CONFIRM", "1"}, {"confirm", ""}}) {
    Show("DeleteAccountMenu");
    Press("continueButton");
    Type("inputField", word);
    Press("okButton");
    EXPECT_EQ(Stored("Mark"), left);
  }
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
  Rate(5);
  EXPECT_THAT(links, ElementsAre("market://details?id=com.example.pellor"));
}

TEST_F(ServicesScenario, AFailedReviewEndsInTheStore) {
  for (const char* step : {"review.request", "review.launch"}) {
    driver.Restart();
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
  for (const bool asked : {true, false, true}) {
    driver.Back();
    driver.Wait(0.5f);
    EXPECT_EQ(driver.IsVisible("TopSureQuitPanel"), asked);
  }
  Press("Quit_Btn");
  EXPECT_TRUE(Application::Instance().QuitRequested());
}

TEST_F(ServicesScenario, TheTenthTapOpensTheDebuggerWhoseCheatsReachTheRooms) {
  Start();
  Show("MapSettingMenuPanel");
  const DebuggerComponent& debugger = *GameManager::GetGameComponent<DebuggerComponent>();
  for (int tap = 1; tap <= 10; ++tap) {
    EXPECT_FALSE(debugger.ActiveWindow());
    driver.Tap("Version_Text");
  }
  EXPECT_TRUE(debugger.ActiveWindow());

  GameManager::GetGameComponent<OperationsWindow>()->SetDecorationAreaToTargetID(3);
  driver.Wait(1);
  DecorationModel& rooms = DecorationModel::Instance();
  EXPECT_EQ(rooms.GetDecorationOperatingAreaID(), 3);
  EXPECT_EQ(rooms.GetHighestFinishedDecorationAreaID(), 2);
  EXPECT_TRUE(rooms.CheckTargetAreaIsComplete(2));
  EXPECT_EQ(rooms.GetTargetAreaFinishedDecorationCount(3), 0);
}

}  // namespace
}  // namespace pellor
