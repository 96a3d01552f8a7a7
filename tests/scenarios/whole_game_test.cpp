#include <map>

#include "drive/autoplayer.h"
#include "drive/monkey.h"
#include "player/data/player_data_component.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

class NewPlayer : public GameTest {
 protected:
  NewPlayer() : GameTest({}, FirstGuide::Shown) {}
};

TEST_F(NewPlayer, LivesThroughTheFirstDaysByTapsAlone) {
  const Json life = Do("live 27");
  EXPECT_EQ(life["level"], 28);
  EXPECT_GE(life["chapters"], 1);
  EXPECT_THAT(
      life["visited"].get<std::vector<std::string>>(),
      testing::IsSupersetOf({"GameWellDonePanel", "ObjectivePanel", "DaliyGiftPanel", "PersonRankWelcomeMenu"}));
}

/// A player well on in the game, who plays two levels a day. The climbing event opens at the next level.
class SeasonedPlayer : public GameTest {
 protected:
  static constexpr int kLevel = 54;

  void SetUp() override {
    driver.RunUntil([this] { return driver.Started(); });
    GameManager::PlayerData->SetNowLevel(kLevel);
    driver.Restart();
  }

  /// Gives the driver's figures afterwards.
  Json Live(int levels) {
    const Json life = Do(fmt::format("live {} 2", levels));
    for (const auto& [name, count] : life["tally"].items()) tally[name] += count.get<int>();
    return Do("stats");
  }

  std::map<std::string, int> tally;
};

// Six days of life: every event is taken part in, and the game does not grow. The whole life is the soak's.
TEST_F(SeasonedPlayer, TakesPartInEveryEventAndDoesNotGrow) {
  constexpr int kMostNewNodes = 600;
  constexpr int kMostNewHeapMb = 3;
  const Json settled = Live(4);
  for (int chunk = 0; chunk < 2; ++chunk) {
    const Json later = Live(4);
    EXPECT_LE(later["nodes"], settled["nodes"].get<int>() + kMostNewNodes);
    EXPECT_LE(later["heap_mb"], settled["heap_mb"].get<double>() + kMostNewHeapMb);
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds on to freed memory by design, so only the heap is counted under it.
    constexpr int kMostNewResidentMb = 16;
    EXPECT_LE(later["resident_mb"], settled["resident_mb"].get<int>() + kMostNewResidentMb);
#endif
  }
  EXPECT_EQ(GameManager::PlayerData->NowLevel(), kLevel + 12);
  for (const char* deed :
       {"PersonRank_Start", "PersonRank_Reward_Claim", "WinStreak_Open", "Spin_Play_ByAds", "Spin_Play_ByCoins_Normal",
        "Spin_Double", "Daily_Gift_Claim", "Daily_Gift_Ad_Double", "Shop_Ad_Coin_Sucess", "took a prop for an ad",
        "claimed daily objectives", "claimed all-time objectives", "Level_AD_Continue_Sucess", "Level_Buy_Continue",
        "gave up"}) {
    EXPECT_GT(tally[deed], 0) << deed;
  }
}

struct MonkeyRun {
  int level;
  /// Settings that break the network or a service.
  Json settings;

  friend void PrintTo(const MonkeyRun& run, std::ostream* out) { *out << "level " << run.level << ' ' << run.settings; }
};

class Monkey : public GameTest, public testing::WithParamInterface<MonkeyRun> {};

TEST_P(Monkey, LeavesAGameThatCanStillBeWon) {
  // Logged at each return to the map once the player has switched reminders off, and by the services broken here. An
  // ad asked for in the instant before the game goes to the background is refused, and the refusal logged.
  for (const char* error : {"Not Initialize Notification", "GoogleSignIn ERROR", "Get termDoc fail",
                            "Failed To Show,Reason ...The game is not in front."}) {
    AllowError(error);
  }
  for (const auto& [key, value] : GetParam().settings.items()) driver.Set(key, value);
  driver.RunUntil([this] { return driver.Started(); });
  GameManager::PlayerData->SetNowLevel(GetParam().level);
  driver.Restart();
  RunMonkey(driver, 1500);
  for (const auto& [key, value] : GetParam().settings.items()) driver.Set(key, nullptr);
  Autoplayer player(driver);
  player.ReturnHome();
  player.WinLevel();
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey,
                         testing::Values(MonkeyRun{1, Json::object()}, MonkeyRun{12, {{"network", false}}},
                                         MonkeyRun{60, {{"ads.load", "fail"}, {"store.requests", "stall"}}}),
                         [](const testing::TestParamInfo<MonkeyRun>& run) {
                           return fmt::format("{}{}", run.param.level, run.param.settings.empty() ? "" : "Broken");
                         });

TEST(TwoRuns, WithOneSeedEndAlike) {
  const auto play = [](unsigned seed) {
    const TemporaryDirectory profile;
    DriverOptions options;
    options.dataDirectory = profile.Path();
    options.seed = seed;
    Driver driver(options);
    Json seen;
    for (const char* command : {"live 3", "tap Level_Btn", "wait 5", "board", "monkey 200", "nodes"}) {
      seen.push_back(driver.Execute(command));
      EXPECT_TRUE(seen.back()["ok"]) << seen.back();
    }
    return seen;
  };
  const Json first = play(5);
  EXPECT_EQ(play(5), first);
  EXPECT_NE(play(6), first);
}

}  // namespace
}  // namespace pellor
