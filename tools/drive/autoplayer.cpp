#include "drive/autoplayer.h"

#include <array>
#include <functional>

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
/// Every so many levels a mishap comes, of the kind chosen by the level's number.
constexpr int kLevelsBetweenMishaps = 5;
/// From this level the board offers a prop for an ad; every so many levels the player takes it.
constexpr int kFirstOfferLevel = 22;
constexpr int kLevelsBetweenOffers = 3;
constexpr float kAdSeconds = 4;
constexpr float kSpinSeconds = 8;

/// Buttons that lead on, where the back key does not or would pass up a prize. The first that takes a tap is chosen.
constexpr std::array kWaysOn = {"claimButton", "Collect_Btn", "Gifts",
                                "Exit_Btn",    "quitBtn",     "GameSettingPanel/cachedTransform/Quit_Btn"};
/// Buttons that double a reward for an ad.
constexpr std::array kDoublers = {"adsButton", "Double_Btn"};

std::string_view NameOf(Autoplayer::Mishap mishap) {
  switch (mishap) {
    case Autoplayer::Mishap::ContinueByAd: return "continued by an ad";
    case Autoplayer::Mishap::ContinueByCoins: return "continued by coins";
    case Autoplayer::Mishap::GiveUp: return "gave up";
    case Autoplayer::Mishap::None: break;
  }
  return "";
}

}  // namespace

bool Autoplayer::TryTap(std::string_view id) {
  const std::optional<VisibleNode> node = FindVisibleNode(id);
  if (!node || !node->Tappable()) return false;
  driver.Tap(node->pixels.Center());
  driver.Wait(0.5f);
  return true;
}

bool Autoplayer::TapWithin(std::string_view form) {
  const std::string within = "/" + std::string(form) + "/";
  for (const VisibleNode& node : VisibleNodes()) {
    if (node.Tappable() && node.node->Path().find(within) != std::string::npos) {
      driver.Tap(node.pixels.Center());
      driver.Wait(0.5f);
      return true;
    }
  }
  return false;
}

void Autoplayer::WatchAd() {
  if (!driver.RunUntil([this] { return driver.FindVisible("CloseAd_Btn"); }, 2)) return;
  // Closed before its tick shows, an ad pays nothing.
  driver.RunUntil([this] { return driver.FindVisible("tick"); }, kAdSeconds);
  TryTap("CloseAd_Btn");
}

bool Autoplayer::IsIdleAtHome() const {
  const std::optional<VisibleNode> play = FindVisibleNode("Level_Btn");
  return play && play->Tappable() && GameManager::Process->Count() == 0 && !GameManager::UI->IsAsyncLoading() &&
         RewardManager::Instance().GettingRewardCount() == 0;
}

void Autoplayer::Answer() {
  for (std::string& form : driver.Forms()) visited.insert(std::move(form));
  if (driver.IsVisible("SureQuitPanel") || driver.IsVisible("TopSureQuitPanel")) return driver.Back();
  if (driver.FindVisible("CloseAd_Btn")) return WatchAd();
  if (greedy && std::ranges::any_of(kDoublers, [this](const char* id) { return TryTap(id); })) {
    ++tally["doubled a reward"];
    return;
  }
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
  for (int answers = 0, idleChecks = 0; idleChecks < 2; ++answers) {
    if (answers == kMostAnswers) GiveUp("get home");
    // A quit clicked just before may close the game on the way, and the player opens it again.
    driver.Launch();
    driver.RunUntil([this] { return driver.Started(); });
    driver.Wait(0.7f);
    idleChecks = IsIdleAtHome() ? idleChecks + 1 : 0;
    if (idleChecks == 0) Answer();
  }
}

void Autoplayer::GiveUpLevel() {
  // The league's and the climb's warnings come first, each in the out-of-moves popup with its own way out.
  for (int step = 0; step < 10 && OpenAttempt(); ++step) {
    if (driver.IsVisible("GameQuitPanel")) {
      ++tally["gave up"];
      // Trying again restarts the level at once, after an ad.
      TryTap(++giveUps % 2 ? "TryAgain_Btn" : "Exit_Btn");
      WatchAd();
      driver.Wait(2);
      return;
    }
    if (driver.IsVisible("ShopBuyItemPanel")) TryTap("Close_Btn");
    driver.Wait(1);
  }
}

void Autoplayer::Stumble(Mishap mishap) {
  driver.Wait(3);
  for (int taps = 0; taps < 40 && OpenAttempt() && !driver.IsVisible("ShopBuyItemPanel"); ++taps) {
    const BoardState& board = OpenAttempt()->State();
    std::vector<int> racked;
    for (const TileId tile : board.GetRack().Tiles()) racked.push_back(board.KindOf(tile));
    // Kinds not yet in the rack fill it soonest; any tile will do when there are none.
    std::vector<Vec2> reachable, unmatched;
    for (const TileId tile : board.BoardTiles()) {
      const std::optional<Vec2> point = TouchPointOf(*OpenAttempt(), tile);
      if (!point) continue;
      reachable.push_back(*point);
      if (std::ranges::find(racked, board.KindOf(tile)) == racked.end()) unmatched.push_back(*point);
    }
    if (!reachable.empty()) driver.Tap(random.Pick(unmatched.empty() ? reachable : unmatched));
    driver.Wait(0.5f);
  }
  driver.Wait(1);
  if (!driver.IsVisible("ShopBuyItemPanel")) return;
  switch (mishap) {
    case Mishap::ContinueByAd:
      if (TryTap("WatchAds_Btn")) {
        WatchAd();
        ++tally[std::string(NameOf(mishap))];
      }
      break;
    case Mishap::ContinueByCoins:
      if (TryTap("Buy_Btn") && !driver.IsVisible("ShopBuyItemPanel")) ++tally[std::string(NameOf(mishap))];
      break;
    case Mishap::GiveUp: GiveUpLevel(); break;
    case Mishap::None: break;
  }
  driver.Wait(3);
}

bool Autoplayer::TakePropOffer() {
  if (!OpenAttempt() || OpenAttempt()->IsWon() || !TryTap("DaliyDelay_Btn")) return false;
  WatchAd();
  if (!driver.RunUntil([this] { return driver.IsVisible("DaliyWatchAdsPanel"); }, 3)) return true;
  driver.Wait(1);
  if (TapWithin("DaliyWatchAdsPanel")) {
    ++tally["took a prop for an ad"];
  } else {
    driver.Back();
  }
  driver.Wait(2);
  return true;
}

void Autoplayer::WinLevel(Mishap mishap, bool takeOffer) {
  const int level = GameManager::PlayerData->NowLevel();
  const std::function<bool()> aside = [this] { return TakePropOffer(); };
  for (int attempt = 0; GameManager::PlayerData->NowLevel() == level; ++attempt) {
    if (attempt == kMostAttempts) GiveUp("win");
    driver.Tap("Level_Btn");
    driver.Until("PellorPanel");
    if (mishap != Mishap::None && attempt == 0) Stumble(mishap);
    if (driver.IsVisible("PellorPanel") && !driver.IsVisible("ShopBuyItemPanel")) {
      SolveLevel(driver, takeOffer ? aside : nullptr);
    }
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

void Autoplayer::ClaimObjectives() {
  // The button's badge tells of something to claim.
  if (!driver.FindVisible("Objective_Btn/warningIcon") || !TryTap("Objective_Btn")) return;
  driver.Wait(1);
  for (const std::string_view tab : {"daily", "all-time"}) {
    std::vector<VisibleNode> toggles;
    for (const VisibleNode& node : VisibleNodes()) {
      if (node.node->name == "allToggles" && node.Tappable()) toggles.push_back(node);
    }
    if (toggles.size() == 2) driver.Tap(toggles[tab == "daily" ? 0 : 1].pixels.Center());
    driver.Wait(1);
    for (int claims = 0; claims < 10 && TryTap("body/claimButton"); ++claims) {
      ++tally[fmt::format("claimed {} objectives", tab)];
      driver.Wait(1);
    }
  }
  ReturnHome();
}

void Autoplayer::SpinWheel(bool spendCoins) {
  // The badge tells of a spin that costs nothing.
  if ((!spendCoins && !driver.FindVisible("turntableEntrance/warningSign")) || !TryTap("turntableEntrance")) return;
  driver.Wait(1);
  const bool free = TryTap("FreeByDaliy_Btn");
  if (free) ++tally["spun the wheel for free"];
  // The free spin comes back each day; coins are spent once a day; the ads' spins wait for their cooldown.
  if (free || (spendCoins && TryTap("coinSpinButton")) || TryTap("adsSpinButton")) {
    WatchAd();
    driver.Wait(kSpinSeconds);
  }
  ReturnHome();
}

void Autoplayer::WatchAdForCoins() {
  if (!TryTap("DaliyWatchAds_Btn")) return;
  driver.Wait(1);
  if (driver.IsVisible("WatchDaliyCoinAdsPanel")) {
    // Asked once not to be asked again, the map's button goes straight to the ad.
    if (adsForCoins == 2) TryTap("Choose_Btn");
    TryTap("Ads_Btn");
  }
  WatchAd();
  ++adsForCoins;
  ReturnHome();
}

void Autoplayer::DoChores(bool lastOfTheDay) {
  Decorate();
  if (TryTap("DaliyGift_Btn")) ReturnHome();
  ClaimObjectives();
  // The league and the climb open by themselves when they have news; the player looks in once a day.
  if (lastOfTheDay && TryTap("personRankEntrance")) ReturnHome();
  if (lastOfTheDay && TryTap("climbBeanstalkEntrance/button")) ReturnHome();
  SpinWheel(lastOfTheDay);
  if (lastOfTheDay) WatchAdForCoins();
}

void Autoplayer::CountEvents() {
  for (const Json& event : std::exchange(driver.events, Json::array())) ++tally[event["name"].get<std::string>()];
}

void Autoplayer::GiveUp(std::string_view aim) const {
  throw std::runtime_error(fmt::format("cannot {} at level {}; visible: {}; step: {}", aim,
                                       GameManager::PlayerData->NowLevel(), fmt::join(driver.Forms(), ", "),
                                       GameManager::Process->CurrentProcessName()));
}

DRIVE_COMMAND(home) { Autoplayer(driver).ReturnHome(); }

DRIVE_COMMAND(live) {
  constexpr std::array kMishaps = {Autoplayer::Mishap::ContinueByAd, Autoplayer::Mishap::GiveUp,
                                   Autoplayer::Mishap::ContinueByCoins};
  const int wins = static_cast<int>(arguments.Number());
  const int levelsADay = arguments.Empty() ? kLevelsADay : std::max(1, static_cast<int>(arguments.Number()));
  Autoplayer player(driver);
  player.ReturnHome();
  for (int won = 0; won < wins; ++won) {
    const int level = GameManager::PlayerData->NowLevel();
    const Autoplayer::Mishap mishap = level % kLevelsBetweenMishaps == 0
                                          ? kMishaps[level / kLevelsBetweenMishaps % kMishaps.size()]
                                          : Autoplayer::Mishap::None;
    player.greedy = level % 3 == 1;
    player.WinLevel(mishap, level >= kFirstOfferLevel && level % kLevelsBetweenOffers == 0);
    const bool lastOfTheDay = level % levelsADay == 0;
    player.DoChores(lastOfTheDay);
    player.CountEvents();
    // The player leaves the game each night and comes back to it the next day.
    if (lastOfTheDay) {
      Clock::Instance().Set(DateTime::Now().AddDays(1));
      driver.Restart();
      player.ReturnHome();
    }
  }
  answer["level"] = GameManager::PlayerData->NowLevel();
  answer["chapters"] = DecorationModel::Instance().GetHighestFinishedDecorationAreaID();
  answer["date"] = DateTime::Now().ToIso();
  answer["visited"] = player.visited;
  answer["tally"] = player.tally;
}

}  // namespace pellor
