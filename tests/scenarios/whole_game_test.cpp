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

class Monkey : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, LeavesAGameThatCanStillBeWon) {
  driver.RunUntil([this] { return driver.Started(); });
  GameManager::PlayerData->SetNowLevel(GetParam());
  driver.Restart();
  RunMonkey(driver, 1500);
  Autoplayer player(driver);
  player.ReturnHome();
  player.WinLevel();
  // Logged at each return to the map once the player has switched reminders off.
  std::erase(driver.stats.errors, "Not Initialize Notification");
  // An ad asked for in the instant before the game goes to the background is refused, and the refusal logged.
  std::erase_if(driver.stats.errors, [](const std::string& error) {
    return error.ends_with("Failed To Show,Reason ...The game is not in front.");
  });
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey, testing::Values(1, 12, 60));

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
