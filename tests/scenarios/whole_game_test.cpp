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

struct MonkeyRun {
  int level;
  /// Settings that break the network or a service.
  Json settings;
};

class Monkey : public GameTest, public testing::WithParamInterface<MonkeyRun> {};

TEST_P(Monkey, LeavesAGameThatCanStillBeWon) {
  for (const auto& [key, value] : GetParam().settings.items()) driver.Set(key, value);
  driver.RunUntil([this] { return driver.Started(); });
  GameManager::PlayerData->SetNowLevel(GetParam().level);
  driver.Restart();
  RunMonkey(driver, 1500);
  for (const auto& [key, value] : GetParam().settings.items()) driver.Set(key, nullptr);
  Autoplayer player(driver);
  player.ReturnHome();
  player.WinLevel();
  // Logged at each return to the map once the player has switched reminders off, and by the services broken here.
  std::erase_if(driver.stats.errors, [](const std::string& error) {
    return error == "Not Initialize Notification" || error.starts_with("GoogleSignIn ERROR") ||
           error.starts_with("Get termDoc fail");
  });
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
