#include "drive/autoplayer.h"

#include <array>

#include "drive/board_player.h"
#include "drive/commands.h"
#include "drive/survey.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "map/decoration/decoration_model.h"
#include "platform/time/clock.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

constexpr int kMostAnswers = 400;
constexpr int kMostAttempts = 10;
constexpr int kLevelsADay = 6;
constexpr int kLevelsBetweenStumbles = 7;

/// Buttons that lead on, where the back key does not or would pass up a prize. The first that takes a tap is chosen.
constexpr std::array kWaysOn = {"CloseAd_Btn",
                                "claimButton",
                                "Collect_Btn",
                                "Gifts",
                                "Exit_Btn",
                                "quitBtn",
                                "GameSettingPanel/cachedTransform/Quit_Btn"};

}  // namespace

bool Autoplayer::TryTap(std::string_view id) {
  const std::optional<VisibleNode> node = FindVisibleNode(id);
  if (!node || !node->Tappable()) return false;
  driver.Tap(node->pixels.Center());
  driver.Wait(0.5f);
  return true;
}

bool Autoplayer::IsIdleAtHome() const {
  const std::optional<VisibleNode> play = FindVisibleNode("Level_Btn");
  return play && play->Tappable() && GameManager::Process->Count() == 0 && !GameManager::UI->IsAsyncLoading() &&
         RewardManager::Instance().GettingRewardCount() == 0;
}

void Autoplayer::Answer() {
  for (std::string& form : driver.Forms()) visited.insert(std::move(form));
  if (driver.IsVisible("SureQuitPanel") || driver.IsVisible("TopSureQuitPanel")) return driver.Back();
  if (std::ranges::any_of(kWaysOn, [this](const char* id) { return TryTap(id); })) return;

  // A guide leaves a single thing to tap, and ignores the back key.
  const UIForm* popup = GameManager::UI->TopForm(UIFormType::PopupUI);
  if (popup && popup->IsGuide && !driver.IsVisible("GameWellDonePanel")) {
    for (const VisibleNode& node : VisibleNodes()) {
      if (node.Tappable()) return driver.Tap(node.pixels.Center());
    }
    return driver.Tap(Vec2(1));
  }
  const bool onlyHomeIsUp =
      driver.IsVisible("MapTopPanelManager") && !popup && !RewardManager::Instance().GetRewardPanel();
  if (!onlyHomeIsUp) driver.Back();
}

void Autoplayer::ReturnHome() {
  driver.RunUntil([this] { return driver.Started(); });
  for (int answers = 0, idleChecks = 0; idleChecks < 2; ++answers) {
    if (answers == kMostAnswers) GiveUp("get home");
    driver.Wait(0.7f);
    idleChecks = IsIdleAtHome() ? idleChecks + 1 : 0;
    if (idleChecks == 0) Answer();
  }
}

void Autoplayer::Stumble() {
  driver.Wait(3);
  for (int taps = 0; taps < 40 && OpenAttempt() && !driver.IsVisible("ShopBuyItemPanel"); ++taps) {
    const std::vector<TileId> tiles = OpenAttempt()->State().BoardTiles();
    std::vector<Vec2> reachable;
    for (const TileId tile : tiles) {
      if (const std::optional<Vec2> point = TouchPointOf(*OpenAttempt(), tile)) reachable.push_back(*point);
    }
    if (!reachable.empty()) driver.Tap(random.Pick(reachable));
    driver.Wait(0.5f);
  }
  driver.Wait(1);
  if (TryTap("WatchAds_Btn") && driver.RunUntil([this] { return driver.FindVisible("CloseAd_Btn"); }, 2)) {
    driver.Wait(4);
    TryTap("CloseAd_Btn");
  }
  driver.Wait(3);
}

void Autoplayer::WinLevel(bool stumble) {
  const int level = GameManager::PlayerData->NowLevel();
  for (int attempt = 0; GameManager::PlayerData->NowLevel() == level; ++attempt) {
    if (attempt == kMostAttempts) GiveUp("win");
    driver.Tap("Level_Btn");
    driver.Until("PellorPanel");
    if (stumble && attempt == 0) Stumble();
    if (driver.IsVisible("PellorPanel") && !driver.IsVisible("ShopBuyItemPanel")) SolveLevel(driver);
    driver.Wait(2);
    ReturnHome();
  }
}

void Autoplayer::Decorate() {
  DecorationModel& rooms = DecorationModel::Instance();
  if (TryTap("NewStory_Btn")) {
    driver.Wait(4);
    TryTap("helpButton");
    ReturnHome();
  }
  if (rooms.GetOperatingAreaCanDecorateObjectNum() == 0 || !TryTap("Help_Btn")) return;
  const int finished = rooms.GetOperatingAreaFinishDecortionCount();
  for (int turn = 0; turn < 20 && rooms.GetOperatingAreaFinishDecortionCount() == finished; ++turn) {
    driver.Wait(0.5f);
    if (TryTap("Skip_Btn")) continue;
    for (const VisibleNode& node : VisibleNodes()) {
      if (node.Tappable() && node.node->name.starts_with("UnlockBtn")) {
        driver.Tap(node.pixels.Center());
        break;
      }
    }
  }
  ReturnHome();
}

void Autoplayer::DoChores() {
  Decorate();
  for (const char* entrance : {"DaliyGift_Btn", "Objective_Btn", "personRankEntrance"}) {
    if (TryTap(entrance)) ReturnHome();
  }
  if (GameManager::PlayerData->IsFirstFreeTurnByDaliy() && TryTap("turntableEntrance")) {
    TryTap("FreeByDaliy_Btn");
    ReturnHome();
  }
}

void Autoplayer::GiveUp(std::string_view aim) const {
  throw std::runtime_error(fmt::format("cannot {} at level {}; visible: {}; step: {}", aim,
                                       GameManager::PlayerData->NowLevel(), fmt::join(driver.Forms(), ", "),
                                       GameManager::Process->CurrentProcessName()));
}

DRIVE_COMMAND(home) { Autoplayer(driver).ReturnHome(); }

DRIVE_COMMAND(live) {
  Autoplayer player(driver);
  player.ReturnHome();
  for (int wins = static_cast<int>(arguments.Number()); wins > 0; --wins) {
    const int level = GameManager::PlayerData->NowLevel();
    player.WinLevel(level % kLevelsBetweenStumbles == 0);
    player.DoChores();
    if (level % kLevelsADay == 0) Clock::Instance().Set(DateTime::Now().AddDays(1));
  }
  answer["level"] = GameManager::PlayerData->NowLevel();
  answer["chapters"] = DecorationModel::Instance().GetHighestFinishedDecorationAreaID();
  answer["visited"] = player.visited;
}

}  // namespace pellor
