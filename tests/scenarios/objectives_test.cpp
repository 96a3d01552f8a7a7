/*
 * Plays the objectives screen inside a running game and checks what it pays, stores and shows.
 * SetUp brings the game to level 24, where level objectives already count, while at 23 they do
 * not. Progress then comes from the objective component or the clock, claims go through the
 * panel's buttons or straight to the component, and results are read from the component and the
 * saved preferences. In calls such as CurObjectiveIds, false picks the daily list and true the
 * all-time one.
 */
#include "drive/survey.h"
#include "engine/audio/audio.h"
#include "engine/ui/toggle.h"
#include "framework/ui/game_ui_component.h"
#include "league/objectives/objective_component.h"
#include "league/objectives/objective_entrance.h"
#include "league/objectives/objective_panel.h"
#include "player/data/player_data_component.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum ObjectiveType;

constexpr int kOpenTheGameOnDayOne = 11;
constexpr int kWinFiveLevels = 301;

class ObjectivesTest : public GameTest {
 protected:
  void SetUp() override {
    driver.RunUntil([this] { return driver.Started(); });
    driver.Wait(1);
    GameManager::PlayerData->SetNowLevel(24);
  }
  void Open() {
    GameManager::UI->ShowUIForm<ObjectivePanel>();
    driver.Wait(1);
  }
  static ObjectiveComponent& Objectives() { return *GameManager::Objective; }
};

TEST_F(ObjectivesTest, BelowTheUnlockLevelOnlyTheAvatarAndTheNameCount) {
  GameManager::PlayerData->SetNowLevel(23);
  Objectives().ChangeObjectiveProgress(Pass_Levels, 1);
  Objectives().ChangeObjectiveProgress(Set_Name, 1);
  EXPECT_EQ(Do("pref Objective.AllTime_Pass_Levels")["value"], nullptr);
  EXPECT_EQ(Do("pref Objective.Daily_Set_Name")["value"], "1");
}

TEST_F(ObjectivesTest, AGuideThatOpensBeforeTheHomeScreenHasSlidInCanStillBeFollowed) {
  Node* entrance = ObjectiveEntrance::Instance->GetNode();
  entrance->SetActive(true);
  entrance->Parent()->anchoredPosition.x = -300;
  ObjectiveEntrance::Instance->ShowGuide();
  driver.Until("CommonGuideMenu");
  driver.Wait(1);
  Press("Objective_Btn");
  EXPECT_TRUE(driver.IsVisible("ObjectivePanel"));
}

TEST_F(ObjectivesTest, AClaimPaysOnceHoweverOftenItIsTappedAndSurvivesARestart) {
  const int coins = GameManager::PlayerData->CoinNum();
  Open();
  Node* claim = driver.FindVisible("claimButton");
  // The three clicks come with no frame between them, so the repeats must be refused before the
  // screen can be redrawn. Only 20 coins may arrive in all.
  for (int tap = 0; tap < 3; ++tap) claim->GetComponent<Button>()->onClick.Emit();
  EXPECT_FALSE(Objectives().OnObjectiveClaim(kOpenTheGameOnDayOne + 1, false)) << "it is not complete";
  driver.RunFrames();

  driver.Restart();
  // The restarted game must be waited for again before its player data can be read.
  SetUp();
  EXPECT_EQ(GameManager::PlayerData->CoinNum(), coins + 20);
  EXPECT_THAT(Objectives().CurObjectiveIds(false), Not(Contains(kOpenTheGameOnDayOne)));
}

TEST_F(ObjectivesTest, ALevelsObjectiveIsAnnouncedAndItsClaimReleasesTheNext) {
  // The ids are taken before the progress, because GetObjectiveCompleteIds picks out of this
  // snapshot the ones that have been completed since.
  const ObjectiveIds open = Objectives().GetObjectiveStatusIdByLevel(false);
  Objectives().ChangeObjectiveProgress(Pass_Levels, 5);
  EXPECT_THAT(Objectives().GetObjectiveCompleteIds(open).allTime, ElementsAre(kWinFiveLevels));

  // With daily progress cleared and the day-one objective claimed, no daily reward is waiting, so
  // the screen opens on the all-time tab, where 301 has its button.
  Objectives().ResetDailyObjectiveProgress();
  Objectives().OnObjectiveClaim(kOpenTheGameOnDayOne, false);
  Open();
  Press("301/body/claimButton");
  EXPECT_EQ(Objectives().CurObjectiveIds(true).back(), kWinFiveLevels + 1);
  EXPECT_EQ(Do("pref Objective.ClaimedAllTimeObjectiveIds")["value"], "301");
}

TEST_F(ObjectivesTest, ReopenedOnAnotherTabTheScreenTurnsItOnAsATapWould) {
  int clicks = 0;
  Audio::Instance().onPlay.Add(driver, [&](const std::string& sound) { clicks += sound == "SFX_Click"; });
  const auto reopen = [&] {
    driver.Back();
    driver.Wait(1);
    // Zeroed after the screen has closed, so that only sounds made by opening it are counted.
    clicks = 0;
    Open();
  };
  Open();
  ASSERT_TRUE(Objectives().HasCompleted(false)) << "the screen opens on the daily tab";
  auto tabs = GameManager::UI->GetUIForm<ObjectivePanel>()->GetNode()->GetComponentsInChildren<Toggle>();
  ASSERT_EQ(tabs.size(), 2u);
  driver.Tap(FindVisibleNode(tabs[1]->GetNode()->Path())->pixels.Center());
  driver.Wait(1);
  reopen();
  EXPECT_EQ(clicks, 1) << "the daily tab turns on again with its sound";
  EXPECT_TRUE(driver.FindVisible("clockBar")) << "and its list, the countdown first";
  reopen();
  EXPECT_EQ(clicks, 0) << "opened on the tab it was left on";
}

TEST_F(ObjectivesTest, AnOpenScreenFollowsTheDayAndForgetsYesterdaysClaims) {
  Open();
  Press("claimButton");
  Do("clock 2026-03-06T12:00:00");
  // The screen stays open over the change of day and needs a moment to swap its list; objective 21
  // can be pressed only then.
  driver.Wait(3);
  Press("21/body/claimButton");
  EXPECT_EQ(Do("pref Objective.ClaimedDailyObjectiveIds")["value"], "21");
  EXPECT_EQ(Do("pref Objective.AllTime_Continuous_Login")["value"], "2");
}

}  // namespace
}  // namespace pellor
