/*
 * Checks the player's record across restarts, days and versions: items, name and avatar, levels,
 * login days, daily limits and rating offers. Tests change the record through Player(), call
 * Restart to see what was saved, and move the clock to bring on a new day. Events and hooks tell
 * them what the rest of the game would hear, and some of these arrive only with a later frame, so
 * frames run before they are checked.
 */
#include <set>

#include "engine/core/random.h"
#include "framework/events/event_component.h"
#include "player/data/player_data_events.h"
#include "player/data/player_data_hooks.h"
#include "player/records/date_model.h"
#include "support/player_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;

class PlayerDataTest : public PlayerTest {
 protected:
  void PassDays(int days) {
    // The clock jumps in one go, so passing three days brings one new day and not three. The frame
    // after it lets the game notice.
    Clock::Instance().Set(DateTime::Now().AddDays(days));
    RunFrames();
  }
};

TEST_F(PlayerDataTest, PendingCoinsCanBeSpentBeforeTheyAreShown) {
  std::vector<int> changes;
  GameManager::Event->Subscribe<CoinNumChangeEventArgs>(scope, [&](auto& args) { changes.push_back(args.ChangeNum); });
  Player().AddAdditionalItem(TotalItemData::Coin, 10);
  // The 1000 coins at the start and the 10 pending ones make 1010, so 1011 is refused and 1007
  // goes through.
  EXPECT_FALSE(Player().UseItem(TotalItemData::Coin, 1011, false));
  EXPECT_TRUE(Player().UseItem(TotalItemData::Coin, 1007, false));
  EXPECT_TRUE(changes.empty());
  RunFrames();
  EXPECT_THAT(changes, ElementsAre(-1007));

  Restart();
  // Pending coins are saved apart from the count: 1000 - 1007 = -7, until SyncAllItemData adds the
  // 10 and leaves 3.
  EXPECT_EQ(Player().GetCurItemNum(TotalItemData::Coin), -7);
  Player().SyncAllItemData();
  Restart();
  EXPECT_EQ(Player().GetCurItemNum(TotalItemData::Coin), 3);
  EXPECT_EQ(Player().CoinNum(), 3);
}

TEST_F(PlayerDataTest, TheNameAndAvatarAreDrawnOnce) {
  int announced = 0;
  GameManager::Event->Subscribe(scope, CommonEventType::ChangeHeadPortrait, Action([&] { ++announced; }));
  const std::string name = Player().PlayerName();
  const int avatar = Player().HeadPortrait();
  Player().SetHeadPortrait(avatar);
  RunFrames();
  EXPECT_THAT(name, testing::MatchesRegex("User[0-9]{3}"));
  EXPECT_EQ(announced, 1);
  Restart();
  EXPECT_EQ(Player().HeadPortrait(), avatar);
  EXPECT_EQ(Player().PlayerName(), name);

  std::set<std::string> drawn;
  for (int draw = 0; draw < 5000; ++draw) {
    // An empty name makes the next reading draw a new one.
    Player().SetPlayerName("");
    drawn.insert(Player().PlayerName());
  }
  EXPECT_FALSE(drawn.contains("User000")) << "names are drawn from 1 to 999";
  EXPECT_TRUE(drawn.contains("User001") && drawn.contains("User999"));
}

TEST_F(PlayerDataTest, AdsAreAskedForBeforeTheLevelChanges) {
  int levelSeen = 0;
  // The hook runs before the new level is stored, so during the change to -3 it still reads 90.
  // The level itself is then raised to 1.
  PlayerDataHooks::Instance().onLevelChanging.Add(scope, [&] { levelSeen = Player().NowLevel(); });
  Player().SetNowLevel(90);
  EXPECT_EQ(Player().CurChapter(), 2);
  Player().SetNowLevel(-3);
  EXPECT_EQ(levelSeen, 90);
  EXPECT_EQ(Player().NowLevel(), 1);
  EXPECT_EQ(Player().MaxChapter(), 22223);
}

TEST_F(PlayerDataTest, LateLevelsReplayFixedFilesAndLeaveTheSharedGeneratorAlone) {
  // A copy of the generator at this moment. Had RealLevel drawn from the shared one, the two would
  // give different numbers at the end.
  Random untouched = Random::Shared();
  std::set<int> files;
  for (int level = 626; level < 9000; ++level) files.insert(Player().RealLevel(level));
  // Just as many files as there are from 121 to 625: 625 - 121 + 1 = 505.
  EXPECT_EQ(files.size(), 505);
  EXPECT_EQ(*files.begin(), 121);
  EXPECT_EQ(Player().RealLevel(625), 625);
  EXPECT_EQ(Player().RealLevel(700), Player().RealLevel(700));
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(PlayerDataTest, LoginDaysAreCountedAtLaunchAndAtMidnight) {
  std::string story;
  const auto listen = [&] {
    PlayerDataHooks::Instance().onNewDay.Add(scope, [&] { story += "reset "; });
    PlayerDataHooks::Instance().onLoginChecked.Add(
        scope, [&](LoginStatus status, int days) { story += fmt::format("{}:{} ", EnumName(status), days); });
    RunFrames(3);
  };
  listen();
  Restart();
  listen();
  // One second before midnight, so the two seconds that follow cross into the next day.
  Clock::Instance().Set(DateTime(2026, 3, 5, 23, 59, 59));
  RunSeconds(2);
  EXPECT_EQ(DateModel::Instance().Data.ContinuousLoginDay, 1);
  PassDays(3);
  EXPECT_EQ(DateModel::Instance().Data.ContinuousLoginDay, 0);
  // The first launch resets, the second on the same day does not, midnight resets, and the jump of
  // three days resets once.
  EXPECT_EQ(story, "reset LONG_AGO:1 TODAY:1 reset NEW_DAY:1 reset LONG_AGO:4 ");
}

TEST_F(PlayerDataTest, ANewDayRestoresDailyLimitsButNotLifetimeFlags) {
  RunFrames();
  Player().RecordDaliyWatchAdsByToday();
  Player().SetIsFirstFreeTurnByDaliy();
  Player().SetTurntableCoinSpinCumulativeNumber(4);
  Player().RecordSkillUnlock(TotalItemType::Prop_Grab);
  Player().RecordSkillUnlock(TotalItemType::Coin);
  EXPECT_FALSE(Player().IsLockDaliyGift());
  Restart();
  Player().Init();
  // The count is of ads still left: five a day, less the one watched. Neither the restart nor
  // another Init on the same day gives it back.
  EXPECT_EQ(Player().DaliyWatchAdsCountByToday(), 4);
  EXPECT_FALSE(Player().IsFirstFreeTurnByDaliy());

  PassDays(1);
  EXPECT_EQ(Player().DaliyWatchAdsCountByToday(), 5);
  EXPECT_TRUE(Player().IsFirstFreeTurnByDaliy());
  EXPECT_EQ(Player().TurntableCoinSpinCumulativeNumber(), 4);
  EXPECT_TRUE(Player().IsLockDaliyGift());
  EXPECT_TRUE(Player().IsSkillUnlock(TotalItemType::Prop_Grab));
  EXPECT_FALSE(Player().IsSkillUnlock(TotalItemType::Coin));
}

TEST_F(PlayerDataTest, RatingIsOfferedOnceADayAndThreeTimesAVersion) {
  StartCloudServices();
  EXPECT_FALSE(Player().IsShowRateByLevel(9));
  EXPECT_TRUE(Player().IsShowRateByLevel(10));
  // Level 50 would do for an offer, but today's was spent on level 10.
  EXPECT_FALSE(Player().IsShowRateByLevel(50));

  PassDays(1);
  EXPECT_FALSE(Player().IsShowRateByLevel(49));
  // The offer must hold off until the fifth win is recorded, so it is asked for before each one.
  for (int win = 0; win < 5; ++win) {
    EXPECT_FALSE(Player().IsShowRateByWinCount());
    Player().RecordPlayerLevelWinByDaliy_Rate(10);
  }
  EXPECT_TRUE(Player().IsShowRateByWinCount());

  PassDays(1);
  Player().RecordUnlockBG(10);
  EXPECT_TRUE(Player().IsShowRateByUnlockBG());

  PassDays(1);
  // A new day is not enough here: level 10, the wins and the background have used up the three
  // offers of this version.
  EXPECT_FALSE(Player().IsShowRateByLevel(50));
  Player().RecordEffectiveRate();
  Settings::Instance().Set("app.version", "next");
  // Takes note of the changed version, after which level 50 brings an offer again, even though a
  // rating was recorded.
  Player().RefreshPlayerBehavior();
  EXPECT_TRUE(Player().IsShowRateByLevel(50));
}

TEST_F(PlayerDataTest, NumbersNameFixedKindsOrRowsOfTheItemTable) {
  ExpectError("DTTotalItemType has no item 9.");
  EXPECT_EQ(TotalItemData::FromInt(16), TotalItemData::RemoveAds);
  EXPECT_EQ(TotalItemData::FromInt(1001).ToString(), "1001_1001_9");
  EXPECT_TRUE(log.errors.empty());
  // 16 is a fixed kind and 1001 a row of the table, but 9 is neither, so it gives None and logs
  // one error.
  EXPECT_EQ(TotalItemData::FromInt(9), TotalItemData::None);
  EXPECT_EQ(log.errors.size(), 1);
}

}  // namespace
}  // namespace pellor
