/*
 * Launches the whole game on a temporary folder and steps it frame by frame through splash, map
 * and level, checking which procedure is current and which forms are visible. Each test starts
 * from the game that the fixture's constructor launched; some call Start again to relaunch over
 * the same folder. The probe helper decides which forms are missing, which lets the tests check
 * that a form that fails to load never stalls the flow. Time passes only through RunFrames, at a
 * sixtieth of a second a frame.
 */
#include <gmock/gmock.h>
#include "app/screens/splash_loading_menu_manager.h"

#include "app/game.h"
#include "engine/scene/input.h"
#include "engine/ui/toggle.h"
#include "framework/flow/fsm.h"
#include "framework/flow/procedure_util.h"
#include "framework/flow/process_component.h"
#include "framework/localization/localization_component.h"
#include "framework/resources/download_component.h"
#include "framework/tasks/task_component.h"
#include "platform/settings.h"
#include "player/data/player_data_component.h"
#include "player/data/player_data_hooks.h"
#include "support/probe_forms.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The whole flow, with probes standing in for the features' forms.
class Flow : public testing::Test {
 protected:
  Flow() { Start(); }

  void Start(std::string language = {}) {
    // The old game is torn down before the next is built. The folder stays, so what one launch
    // saved is there for the next.
    game.reset();
    game.emplace(GameOptions{.platform = {folder.Path(), DateTime(2026, 3, 5, 11, 30, 0), std::move(language)}});
    game->Launch();
    helper = &ProbeFormHelper::Install();
    // The launch has already asked for the real mask.
    GameManager::UI->HideUIForm("GlobalMaskPanel");
    GameManager::UI->OnInit();
  }
  void RunFrames(int count = 4) {
    while (count-- > 0) game->Tick(1 / 60.0f);
  }
  /// Whether the procedure was reached within ten seconds.
  bool RunUntil(std::string_view procedure) {
    // Looks at the name after every single frame, so that a procedure current for just one frame
    // is still caught. If it is current already, no frame runs.
    for (int frame = 0; frame < 600 && !In(procedure); ++frame) RunFrames(1);
    return In(procedure);
  }
  static bool In(std::string_view procedure) { return GameManager::Procedure->CurrentProcedureName() == procedure; }
  void EnterLevel() {
    ASSERT_TRUE(RunUntil("ProcedureMap"));
    RunFrames();
    ProcedureUtil::ProcedureMapToGame();
    RunFrames(6);
  }
  /// Comes back from a level with the remove-ads offer, the rating and the daily gift all due.
  void ReturnToPopups() {
    EnterLevel();
    // Both are set while still in the level, before the return to the map on which the popups come
    // due.
    GameManager::PlayerData->SetNowLevel(19);
    GameManager::PlayerData->SetShowRemoveAdsMenuWhenBackToMap(true);
    ProcedureUtil::ProcedureGameToMap();
    RunFrames(60);
  }
  std::string Back() {
    Input::Instance().PressKey(Key::Back);
    RunFrames();
    return VisibleForms().back();
  }
  void Show(std::string_view form) {
    GameManager::UI->ShowUIForm(form);
    RunFrames();
  }

  LogCapture log;
  TemporaryDirectory folder;
  // Declared after the log and the folder, so it is destroyed before them.
  std::optional<Game> game;
  ProbeFormHelper* helper = nullptr;
  Scope scope;
};

TEST_F(Flow, GoesFromTheSplashToTheMapIntoALevelAndBackWithNoBlankFrame) {
  const auto home = ElementsAre("MapMainBGPanel", "MapDecorationBGPanel", "MapTopPanelManager");
  ASSERT_TRUE(RunUntil("ProcedureResourcesPreload"));
  EXPECT_THAT(VisibleForms(), ElementsAre("SplashLoadingMenuManager"));
  ASSERT_TRUE(RunUntil("ProcedureMap"));
  EXPECT_THAT(VisibleForms(), home);
  EXPECT_FALSE(log.Contains("invalid target value"));

  // Due after one second. EnterLevel spends about ten frames, too few for it to fire, and the 90
  // frames that follow are a second and a half, so a task that survived would fail the test.
  GameManager::Task->AddDelayTriggerTask(scope, 1, [] { ADD_FAILURE() << "entering a level drops delay tasks"; });
  EnterLevel();
  RunFrames(90);
  EXPECT_THAT(VisibleForms(), ElementsAre("MapMainBGPanel", "PellorPanel"));
  ProcedureUtil::ProcedureGameToMap();
  ASSERT_TRUE(RunUntil("ProcedureMap"));
  EXPECT_THAT(VisibleForms(), home);
}

TEST_F(Flow, StartUpOutlivesMissingForms) {
  helper->real.clear();
  helper->missing = {"SplashLoadingMenuManager", "MapDecorationBGPanel", "MapTopPanelManager", "MapMainBGPanel"};
  EXPECT_TRUE(RunUntil("ProcedureExecuteProcess"));
  EXPECT_TRUE(RunUntil("ProcedureMap"));
}

TEST_F(Flow, TheLogoFilmPlaysOnceAndAFailedOneHoldsNothingUp) {
  struct NoFilm : ContentSource {
    // Only the film counts as not downloaded, one byte short; every other asset is reported as
    // present.
    std::optional<int64_t> MissingBytes(const std::string& key) override { return key == "LogoVideo" ? 1 : 0; }
  };
  Settings::Instance().Set("remote.If_Use_CG_Anim", true);
  GameManager::Download->source = std::make_unique<NoFilm>();
  EXPECT_TRUE(RunUntil("ProcedureMap"));
  EXPECT_TRUE(log.Contains("Asset LogoVideo Need download"));

  Start();
  Settings::Instance().Set("remote.If_Use_CG_Anim", true);
  RunUntil("ProcedureMapPreload");
  // A full second later the preload is still current, which shows that the film is holding it,
  // unlike the failed one above.
  RunFrames(60);
  EXPECT_TRUE(In("ProcedureMapPreload"));
  EXPECT_TRUE(RunUntil("ProcedureMap"));
  EXPECT_FALSE(GameManager::PlayerData->IsShowLogoVideo());
}

TEST_F(Flow, ASkippedLogoFilmGoesAtOnceWithItsButton) {
  Settings::Instance().Set("remote.If_Use_CG_Anim", true);
  Start();
  Settings::Instance().Set("remote.If_Use_CG_Anim", true);
  Node* splash = nullptr;
  Node* skip = nullptr;
  // Waits up to 900 frames, 15 seconds, for the skip button to show. The form is looked up afresh
  // each frame because it may not exist yet.
  for (int frame = 0; frame < 900 && !(skip && skip->ActiveInHierarchy()); ++frame) {
    RunFrames(1);
    const auto* form = GameManager::UI->GetUIForm<SplashLoadingMenuManager>();
    splash = form ? form->GetNode() : nullptr;
    skip = splash ? splash->Find("VideoSkip_Btn") : nullptr;
  }
  ASSERT_TRUE(skip && skip->ActiveInHierarchy()) << "the film never played";
  skip->GetComponent<Button>()->onClick.Emit();
  RunFrames(6);
  EXPECT_FALSE(skip->ActiveSelf());
  EXPECT_FALSE(splash->Find("Video_RawImage")->ActiveSelf());
  EXPECT_TRUE(RunUntil("ProcedureMap"));
}

TEST_F(Flow, AnUnsupportedOrUnreadableLanguageBecomesEnglish) {
  // The columns are the saved language, the device's and the expected one. A saved Thai wins over
  // a Korean device, while an unreadable saved name gives English and does not fall back on the
  // device's Korean.
  const std::array<const char*, 3> cases[] = {
      {"", "Dutch", "English"}, {"", "Korean", "Korean"}, {"Thai", "Korean", "Thai"}, {"??", "Korean", "English"}};
  for (const auto& [saved, device, expected] : cases) {
    GameManager::PlayerData->SetLanguage(saved);
    Start(device);
    EXPECT_EQ(EnumName(GameManager::Localization->GetLanguage()), expected);
    EXPECT_EQ(GameManager::PlayerData->Language(), expected);
  }
}

TEST_F(Flow, MapPopupsComeOneAtATimeAndTheBackKeyMovesThemOn) {
  ReturnToPopups();
  EXPECT_EQ(VisibleForms().back(), "RemovePopupAdsMenu");
  // The later popup must not even exist yet, rather than wait hidden behind the first.
  EXPECT_FALSE(GameManager::UI->HasUIForm("DaliyGiftPanel"));
  EXPECT_EQ(Back(), "EvaluationMenu");
  EXPECT_EQ(Back(), "DaliyGiftPanel");
  EXPECT_EQ(Back(), "MapTopPanelManager");
  EXPECT_TRUE(In("ProcedureMap"));
}

TEST_F(Flow, PopupsThatFailToLoadEndTheirSteps) {
  helper->missing = {"RemovePopupAdsMenu", "EvaluationMenu", "DaliyGiftPanel"};
  ReturnToPopups();
  EXPECT_TRUE(In("ProcedureMap"));
}

TEST_F(Flow, AMissingClimbingScreenEndsItsLockedStep) {
  helper->missing = {"ClimbBeanstalkMenu", "PersonRankWelcomeMenu"};
  GameManager::PlayerData->SetNowLevel(55);
  // Reaching this procedure first proves that the steps did run, so that arriving at the map means
  // the locked one ended.
  ASSERT_TRUE(RunUntil("ProcedureExecuteProcess"));
  EXPECT_TRUE(RunUntil("ProcedureMap"));
  EXPECT_EQ(VisibleForms().back(), "MapTopPanelManager");
}

TEST_F(Flow, PlayOnAStepsPopupStartsTheLevel) {
  ReturnToPopups();
  // Drops the remaining steps before the level starts; the popup that was open must not show over
  // the board.
  GameManager::Process->UnregisterAll();
  ProcedureUtil::ProcedureMapToGame();
  RunFrames(6);
  EXPECT_THAT(VisibleForms(), ElementsAre("MapMainBGPanel", "PellorPanel"));
}

// A room that is complete but whose reward has not been claimed, the state in which the completion
// popup is due.
struct FinishedRoom final : IDecorationProgress {
  int GetHighestFinishedDecorationAreaID() override { return 0; }
  int GetMinCommingSoonAreaID() override { return 13; }
  int DecorationAreaID() override { return 1; }
  int GetOperatingAreaFinishDecortionCount() override { return 5; }
  bool CheckTargetAreaIsComplete(int) override { return true; }
  bool GetTargetAreaGetReward(int) override { return false; }
};

TEST_F(Flow, AnUnclaimedRoomsPopupIsNotLeftUnderTheMask) {
  for (const bool loads : {true, false}) {
    FinishedRoom room;
    Start();
    PlayerDataHooks::Instance().decoration = [&]() -> IDecorationProgress& { return room; };
    if (!loads) helper->missing = {"DecorationAreaCompleteMenu"};
    RunUntil("ProcedureExecuteProcess");
    RunFrames();
    // When the popup loads it must be in front; when it cannot, the home screen must be, and the
    // animation flag must not stay set.
    EXPECT_EQ(VisibleForms().back(), loads ? "DecorationAreaCompleteMenu" : "MapTopPanelManager");
    EXPECT_EQ(room.inAreaCompleteAnim, loads);
    // The hook hands out a reference to this round's room, so the game has to go before the room
    // does.
    game.reset();
  }
}

TEST_F(Flow, TheBackKeyGoesToWhatIsInFront) {
  helper->kinds["Chapters"] = {UIFormType::CenterUI};
  helper->kinds["Guide"] = {UIFormType::PopupUI, true};
  RunUntil("ProcedureMap");
  for (const char* form : {"Chapters", "Gift", "LoadingMenu"}) Show(form);
  EXPECT_EQ(Back(), "LoadingMenu");
  GameManager::UI->HideUIForm("LoadingMenu");
  // The first press takes Gift away and bares Chapters, the second takes Chapters away. On the
  // bare home screen the key brings up the quit panel, and one more press closes it.
  for (const char* front : {"Chapters", "MapTopPanelManager", "TopSureQuitPanel", "MapTopPanelManager"}) {
    EXPECT_EQ(Back(), front);
  }
  EnterLevel();
  EXPECT_EQ(Back(), "GameSettingPanel");
  // Like LoadingMenu above, this form stays in front when the key is pressed.
  Show("Guide");
  EXPECT_EQ(Back(), "Guide");
}

TEST_F(Flow, TheChoosersChangeLanguageAndMusicOnTheSpot) {
  const auto tap = [&](std::string_view form, std::string_view control) {
    GameManager::UI->GetUIForm(form)->GetNode()->Find(control)->GetComponentInChildren<Button>()->Click();
    RunFrames(8);
  };
  RunUntil("ProcedureMap");
  Show("LanguageMenu");
  // Two choices in a row: the menu must stay open after the first, as the second tap looks it up
  // again, and the last choice must win.
  tap("LanguageMenu", "German");
  tap("LanguageMenu", "Thai");
  EXPECT_EQ(GameManager::Localization->GetLanguage(), Language::Thai);
  EXPECT_EQ(GameManager::PlayerData->Language(), "Thai");
  tap("LanguageMenu", "CloseButton");
  EXPECT_THAT(VisibleForms(), Not(Contains("LanguageMenu")));

  Show("ChangeMusicPanel");
  tap("ChangeMusicPanel", "3");
  EXPECT_EQ(GameManager::PlayerData->Music(), 3);
}

}  // namespace
}  // namespace pellor
