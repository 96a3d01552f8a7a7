/*
 * Plays the league through the running game, driven by taps, text commands, a movable clock and a
 * store that can be made to fail. The helpers of LeagueTest build on each other: ArriveAt sets a
 * level and relaunches, OpenLeague clears the welcome screen, AddRivals fills the group and Win
 * counts a won level. Seats go by order of arrival, so rivals are written before the player's
 * first win wherever a test expects a certain seat. The zone and far-ahead fixtures relaunch at
 * other local times and count claim events, which build up across relaunches. SharedLeagueTest
 * instead gives each player a driver of their own over one store.
 */
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "drive/autoplayer.h"
#include "drive/board_player.h"
#include "drive/survey.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/game_ui_component.h"
#include "league/model/league_documents.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/person_rank_menu.h"
#include "league/screens/person_rank_welcome_menu.h"
#include "platform/documents/document_store.h"
#include "player/data/player_data_component.h"
#include "support/game_fixture.h"
#include "support/loopback_servers.h"

namespace pellor {
namespace {

using enum PersonRankState;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// The label checked in the test below this level spells the number out, so the two change
// together.
constexpr int kFirstLeagueLevel = 25;
/// The driver starts on the Thursday before.
constexpr std::string_view kToNextTerm = "clock 2026-03-06T15:00:05";

// A coroutine that keeps references to both arguments, so the menu and the flag must outlive it.
// The flag turns true only once the whole animation has been awaited.
Routine ClimbAndLand(PersonRankMenu& ranking, int targetIndex, bool& landed) {
  co_await ranking.ShowScrollUpAnim(targetIndex);
  landed = true;
}

// Counts a win without playing a level or letting time pass, so two calls in a row give the store
// no half second to answer in between, as Win does.
void CountWin() {
  GameManager::Task->AddTargetCollection(TaskTarget::LevelPass, 1);
  GameManager::Task->ConfirmTargetCollection();
}

class LeagueTest : public GameTest {
 protected:
  // The level is set before the relaunch, so that what comes up at the start is chosen for that
  // level.
  void ArriveAt(int level) {
    GoHome();
    GameManager::PlayerData->SetNowLevel(level);
    Relaunch();
  }
  void Relaunch() {
    driver.Restart();
    driver.RunUntil([this] { return driver.Started(); });
    driver.Wait(1);
  }
  /// Backs out of the popups of other features until this one is on top.
  void Reach(std::string_view form) {
    // Forty tries of half a second give a form about 20 seconds to appear. The guide is asked for
    // by name because it can be showing when there is no top popup.
    for (int tries = 0; tries < 40; ++tries) {
      driver.Wait(0.5f);
      const UIForm* popup = GameManager::UI->TopForm(UIFormType::PopupUI);
      if (popup && popup->UIFormName() == form) return;
      if (popup || driver.IsVisible("CommonGuideMenu")) driver.Back();
    }
    // Throwing ends the test here, with the open forms in the message, where a plain expectation
    // would let later presses go astray.
    throw std::runtime_error("never reached " + std::string(form) + ": " + Json(driver.Forms()).dump());
  }
  void OpenLeague() {
    ArriveAt(kFirstLeagueLevel);
    Reach("PersonRankWelcomeMenu");
    driver.Back();
    Autoplayer(driver).ReturnHome();
  }
  void Win() {
    CountWin();
    driver.Wait(0.5f);
  }
  // Returns void because a fatal gtest assertion returns from the function it stands in. The panel
  // after a win offers one of two home buttons, so the visible one is pressed.
  void WinByTaps() {
    driver.Until("PellorPanel");
    ASSERT_TRUE(SolveLevel(driver));
    driver.Until("GameWellDonePanel");
    driver.Wait(4);
    Press(driver.FindVisible("Home_Btn") ? "Home_Btn" : "HomeSmall_Btn");
    driver.Until("MapTopPanelManager");
  }
  /// They take the first slots of the term.
  void AddRivals(const std::vector<int>& scores) {
    // Rows are keyed by term and arrival number, so a second call in the same term writes to the
    // same seats again. The count stored under the term makes the next player arrive right after
    // the rivals: 49 rivals leave seat 50. It is written for Bronze only, so the player must be in
    // that league.
    const int term = League().RankTerm();
    DocumentStore& store = DocumentStore::Instance();
    int arrival = 0;
    for (const int score : scores) {
      const LeagueSlot slot = GetGroupAndIndexByTeamNumber(term, ++arrival);
      const PersonRankData row{fmt::format("<size=90>{}", arrival), score, GetRankSerialNumber(term, arrival),
                               arrival % 10};
      store.Merge(driver, LeagueDocuments::GroupPath(slot, League().RankLevel()), LeagueDocuments::WriteRow(slot, row),
                  [](const Outcome&) {});
    }
    store.Merge(driver, LeagueDocuments::TermPath(term), {{"Bronze", arrival}}, [](const Outcome&) {});
    driver.Wait(0.2f);
  }
  // A label that is not visible gives a word instead of a null dereference, so a failed comparison
  // still reads clearly.
  std::string Shown(std::string_view id) {
    const Node* label = driver.FindVisible(id);
    return label ? label->GetComponent<Text>()->GetText() : "nothing";
  }
  static int Coins() { return GameManager::PlayerData->GetItemNum(TotalItemData::Coin); }
  static PersonRankRecordedData& Record() { return PersonRankModel::Instance().Data; }
};

// Follows one player from the last seat to third place, through the prize, and into the league
// above.
TEST_F(LeagueTest, AWholeTermEndsInAPrizeAndAPromotion) {
  driver.Set("ads.load", "fail");
  ArriveAt(kFirstLeagueLevel);
  Reach("PersonRankWelcomeMenu");
  std::vector<int> scores(30, 2);
  scores.insert(scores.end(), {5, 5, 5, 40, 90});
  // The 35 scores so far are filled up with 14 ones to 49, which leaves exactly one seat in a
  // group of 50.
  scores.resize(kGroupSize - 1, 1);
  AddRivals(scores);

  Press("playButton");
  WinByTaps();
  Reach("PersonRankName");
  EXPECT_EQ(League().SerialNum(), GetRankSerialNumber(League().RankTerm(), kGroupSize));
  Press("PlayerName_Input");
  Do("type Z");
  Press("okButton");
  // The field still holds the confirmed "Z", so the second text is added to it. The "ë" takes two
  // bytes in UTF-8, which checks that names are not handled byte by byte.
  Press("PlayerName_Input");
  Do("type oë");
  Press("okButton");
  driver.Wait(2);
  EXPECT_EQ(Shown("myRankPanel/nameText/tmpName"), "Zoë");
  // One win gives 1 point, and the player stands behind the 14 rivals who also have 1.
  EXPECT_EQ(Shown("myRankPanel/rankText"), "50");

  Press("playButton");
  WinByTaps();
  Autoplayer(driver).ReturnHome();
  // Wins in a row are worth 1, then 2, then 4 points, so two wins make 3 and the next makes 7.
  // That passes the three rivals with 5 but not those with 40 and 90: third place.
  EXPECT_EQ(League().Score(), 3);
  Win();
  Press("entranceBtn");
  // The rank last shown is still 50, although the second win had already lifted the player,
  // because the list has not been opened since. It moves to 3 only as the climb plays.
  EXPECT_EQ(League().LastUpRank(), 50);
  EXPECT_TRUE(driver.RunUntil([] { return League().LastUpRank() == 3; }));
  EXPECT_EQ(Shown("PersonRankMyPanel/rankText"), "3");
  // The pinned row is hidden while the player's own row is visible in the list. The drag further
  // down scrolls that row away, which closes the prompt and brings the pinned row up with the same
  // rank.
  EXPECT_FALSE(driver.FindVisible("myRankPanel"));
  Press("PersonRankMyPanel/rewardButton");
  EXPECT_TRUE(driver.FindVisible("promptBox"));
  driver.Drag({540, 1250}, {540, 350});
  driver.Wait(1);
  EXPECT_FALSE(driver.FindVisible("promptBox"));
  EXPECT_EQ(Shown("myRankPanel/rankText"), "3");
  driver.Back();

  Do(kToNextTerm);
  driver.Wait(2);
  EXPECT_TRUE(driver.FindVisible("claimText"));
  // Read before the claim, so the 200 coins for third place in Bronze can be checked as a
  // difference.
  const int coins = Coins();
  Press("entranceBtn");
  driver.Wait(1);
  EXPECT_EQ(Shown("nowRankText"), "Silver");
  Press("okButton");
  driver.Until("DefaultRewardPanel");
  driver.Wait(2);
  driver.Back();
  Reach("PersonRankWelcomeMenu");
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(Shown("titleText"), "Silver League");
  // Compares the raw JSON text, so the order of the keys matters. The string stops before the
  // term's number, which this test does not fix.
  EXPECT_THAT(driver.events.dump(),
              HasSubstr(R"("PersonRank_Reward_Claim","params":{"RankLevel":"Bronze","Rank":3,"Term":)"));
  EXPECT_TRUE(League().CheckIsOpen());
  EXPECT_EQ(League().Score(), 0);
}

TEST_F(LeagueTest, ThePinnedRowHasAPlaceOfItsOwnBesideTheList) {
  GoHome();
  Do("show PersonRankFinishedMenu");
  driver.Wait(4);
  // Collects the boxes of the rank labels under one part of the screen, turning x, y, width and
  // height into two corners.
  const auto rects = [this](std::string_view within) {
    std::vector<Rect> found;
    // The answer is held in the loop's init part, because a range taken from a temporary's member
    // would dangle.
    for (Json answer = Do("nodes"); const Json& node : answer["nodes"]) {
      const std::string path = node["path"];
      if (path.find(within) == std::string::npos || !path.ends_with("rankText")) continue;
      const auto box = node["rect"].get<std::vector<float>>();
      found.push_back({{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}});
    }
    return found;
  };
  const std::vector<Rect> pinned = rects("myRankPanel"), listed = rects("scrollArea");
  ASSERT_EQ(pinned.size(), 1);
  // With no rows the loop below would check nothing and pass.
  ASSERT_FALSE(listed.empty());
  for (const Rect& row : listed) EXPECT_TRUE(row.Intersect(pinned[0]).Empty());
  // The rows run in order down to where the list stops, and the player's comes after a gap.
  EXPECT_LT(listed.back().max.y, pinned[0].min.y);
}

// Builds the group straight in the model, with no store behind it. Places 1 to 44 score 99 down to
// 56, places 45 to 49 score 0, and the player holds seat 50 without a row.
TEST_F(LeagueTest, TheRowOfAPlayerWithoutAPointShowsTheRankLastSeen) {
  GoHome();
  GameManager::PlayerData->SetNowLevel(30);
  PersonRankModel& model = PersonRankModel::Instance();
  RankRows rows;
  // 44 rivals with points and 5 without, who are not listed but stand before the player.
  for (int place = 1; place < kGroupSize; ++place) {
    rows.push_back(
        {fmt::format("Rival{}", place), place <= 44 ? 100 - place : 0, GetRankSerialNumber(model.RankTerm, place), 1});
  }
  model.Data.RankDatas = rows;
  model.Data.SerialNum = GetRankSerialNumber(model.RankTerm, kGroupSize);
  // Keeps the welcome screen from standing in for the ranking.
  model.Data.HasShownWelcome = true;
  model.Data.TaskState = Playing;
  GameManager::UI->ShowUIForm<PersonRankMenu>();
  Reach("PersonRankName");
  // Position 0 is the bottom of the list and 1 the top.
  const auto scrollToEnd = [this] {
    driver.FindVisible("ranking/scrollArea")->GetComponent<ScrollView>()->SetVerticalPosition(0);
    driver.Wait(1);
  };
  scrollToEnd();
  EXPECT_EQ(Shown("PersonRankMyPanel/rankText"), "50") << "the list's own row, after the 44th";
  EXPECT_EQ(League().LastUpRank(), 50);

  // Named with a climb due: the list is drawn again with the row in its old place, and the climb waits.
  League().SetLastUpRank(40);
  Press("PlayerName_Input");
  Do("type Zoe");
  Press("okButton");
  driver.Wait(4);
  EXPECT_EQ(League().LastUpRank(), 40);
  scrollToEnd();
  EXPECT_EQ(Shown("PersonRankMyPanel/rankText"), "40");
  // Closing and opening the menu again is what lets the waiting climb from 40 to 50 play.
  driver.Back();
  driver.Wait(1);
  GameManager::UI->ShowUIForm<PersonRankMenu>();
  EXPECT_TRUE(driver.RunUntil([] { return League().LastUpRank() == 50; }));
}

// Scrolled anywhere, a list row is whole or cut by the list's own edge, never by the pinned row's band; the dots show
// exactly when ranks lie between the pinned row and the nearest whole row.
TEST_F(LeagueTest, AListEndsAtAWholeRowBesideThePinnedOne) {
  GoHome();
  Do("show PersonRankMenu");
  driver.Wait(4);
  ScrollView& view = *driver.FindVisible("ranking/scrollArea")->GetComponent<ScrollView>();
  const Rect list = FindVisibleNode("ranking/scrollArea")->pixels;
  // A row counts as whole from 159 pixels on, which leaves 2 for rounding. The edges of the list
  // get 1 pixel of slack.
  constexpr float kRowHeight = 161;
  int pinnedSeen = 0;
  // Steps through about a hundred positions from top to bottom, with a short wait after each so
  // the layout can follow.
  for (float position = 1; position >= 0; position -= 0.01f) {
    view.SetVerticalPosition(position);
    driver.Wait(0.05f);
    const std::optional<VisibleNode> pinned = FindVisibleNode("ranking/myRankPanel");
    std::optional<int> nearest;
    for (const VisibleNode& shown : VisibleNodes()) {
      const std::string path = shown.node->Path();
      // Takes the rivals' rows only, as the player's own row in the list is named
      // PersonRankMyPanel.
      if (!path.ends_with("content/PersonRankPanel")) continue;
      const Rect row = shown.pixels;
      if (row.Empty()) continue;
      const bool whole = row.Size().y >= kRowHeight - 2;
      const bool byOwnEdge = row.min.y <= list.min.y + 1 || row.max.y >= list.max.y - 1;
      EXPECT_TRUE(whole || byOwnEdge) << "cut at " << position << ": " << row.min.y << " to " << row.max.y;
      if (!whole || !pinned) continue;
      const int rank = std::stoi(Shown(path + "/rankText"));
      // The nearest row is the one with the highest rank when the pinned row lies below, and the
      // lowest when it lies above. With ranks 3 to 9 whole and 50 pinned below, the nearest is 9;
      // ranks 10 to 49 lie between, so dots are due. With 49 nearest the difference is 1 and none
      // are.
      const bool pinnedBelow = pinned->pixels.min.y > row.max.y;
      if (!nearest || (pinnedBelow ? rank > *nearest : rank < *nearest)) nearest = rank;
    }
    if (!pinned || !nearest) continue;
    const bool dots = driver.FindVisible("ranking/pinnedGap") != nullptr;
    const bool skipped = std::abs(std::stoi(Shown("myRankPanel/rankText")) - *nearest) > 1;
    EXPECT_EQ(dots, skipped) << "at " << position;
    pinnedSeen += skipped;
  }
  // Shows that the sweep met at least one position with a gap, so the check of the dots was not
  // empty.
  EXPECT_GT(pinnedSeen, 0);
}

// Six wins in a row make 33 points, and a confirmation with nothing collected or a win without
// network adds none. Giving up a level then puts the next win back to 1 point.
TEST_F(LeagueTest, StreaksMultiplyUntilALevelIsGivenUp) {
  OpenLeague();
  for (int wins = 0; wins < 6; ++wins) Win();
  EXPECT_EQ(League().Score(), 33);
  GameManager::Task->ConfirmTargetCollection();
  driver.Set("network", false);
  Win();
  driver.Set("network", true);
  EXPECT_EQ(League().Score(), 33);

  driver.Set("ads.load", "fail");
  EnterLevel(driver, kFirstLeagueLevel);
  driver.Wait(3);
  GameManager::UI->ShowUIForm("ShopBuyItemPanel");
  driver.Wait(1);
  // The first press on close brings up the league's panel and the second the quit panel. Both are
  // then put away to try the other way out, through the quit button, which warns about the streak
  // first.
  Press("Close_Btn");
  EXPECT_TRUE(driver.FindVisible("PersonRankPanel"));
  Press("Close_Btn");
  driver.Until("GameQuitPanel");
  GameManager::UI->HideUIForm("GameQuitPanel");
  driver.Wait(1);
  GameManager::UI->HideUIForm("ShopBuyItemPanel");
  driver.Back();
  driver.Wait(1);
  Press("Quit_Btn");
  driver.Until("PersonRankLoseComboMenu");
  Press("quitBtn");
  driver.Until("GameQuitPanel");
  // The streak stands at 4 after six counted wins, and it is still there while the quit panel is
  // only asking.
  EXPECT_EQ(League().ContinuousWinTime(), 4);
  Press("Exit_Btn");
  Reach("PersonRankName");
  Win();
  // 33 plus 1: leaving the level ended the streak.
  EXPECT_EQ(League().Score(), 34);
}

TEST_F(LeagueTest, BelowItsLevelTheLeagueOnlyAnnouncesItself) {
  ArriveAt(12);
  Autoplayer(driver).ReturnHome();
  Press("entranceBtn");
  EXPECT_EQ(Shown("greyButton/Label"), "Unlocks at level 25");
  Press("infoButton");
  // This tap comes before the rules have finished loading and must not close them; the same tap
  // two seconds later does.
  driver.Tap(Vec2(540, 900));
  driver.Wait(2);
  EXPECT_TRUE(driver.IsVisible("PersonRankRules")) << "closed while its pictures were arriving";
  driver.Tap(Vec2(540, 900));
  driver.Until("PersonRankWelcomeMenu", 1);
  Win();
  EXPECT_EQ(League().Score(), 0);
}

// Calls moves of the welcome and ranking menus directly, since playing on does not lead to them
// here. The menus are held by reference, so they must stay alive between the steps.
TEST_F(LeagueTest, TheGuidesAndMovesThatNoStepStartsStillWork) {
  ArriveAt(kFirstLeagueLevel);
  Reach("PersonRankWelcomeMenu");
  auto& welcome = *GameManager::UI->GetUIForm<PersonRankWelcomeMenu>();
  welcome.ShowRulesGuide();
  driver.Wait(1);
  // It covers the welcome screen, as any popup does, and lifts the button it points at.
  EXPECT_TRUE(driver.IsVisible("CommonGuideMenu"));
  EXPECT_TRUE(League().HasShownPersonRankGuide());
  Press("infoButton");
  driver.Wait(2);
  EXPECT_FALSE(driver.IsVisible("CommonGuideMenu"));
  EXPECT_TRUE(driver.IsVisible("PersonRankRules"));
  driver.Tap(Vec2(540, 900));
  driver.Wait(1);
  welcome.ShowRulesGuide();
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("CommonGuideMenu")) << "shown twice";

  // The finger must come up between 14 and 16 seconds after the launch, and not before.
  Launch(driver, welcome.ShowPlayGuide());
  driver.Wait(14);
  EXPECT_FALSE(driver.IsVisible("FingerGuideMenu"));
  driver.Wait(2);
  EXPECT_TRUE(driver.IsVisible("FingerGuideMenu"));
  driver.Back();
  Autoplayer(driver).ReturnHome();

  std::vector<int> scores(kGroupSize - 1);
  // Rivals score 100 down to 52, so one win with 1 point leaves the player in the last row, the
  // one to be moved.
  for (int index = 0; index < kGroupSize - 1; ++index) scores[index] = 100 - index;
  AddRivals(scores);
  Win();
  Press("entranceBtn");
  driver.Until("PersonRankName");
  driver.Back();
  driver.Wait(3);
  // The row that moves must be on screen.
  for (int drag = 0; drag < 10; ++drag) driver.Drag({540, 1300}, {540, 300});
  driver.Wait(2);
  auto& ranking = *GameManager::UI->GetUIForm<PersonRankMenu>();
  ranking.ExchangePanel();
  driver.Wait(2);
  EXPECT_TRUE(driver.RunUntil([&] { return Shown("PersonRankMyPanel/rankText") == "1"; }))
      << "the last row was not carried to the top";

  // Starts the climb from rank 40. The target is an index from zero, so 49 stands for rank 50,
  // where the last rank shown must end up.
  League().SetLastUpRank(kGroupSize - 10);
  bool landed = false;
  Launch(driver, ClimbAndLand(ranking, kGroupSize - 1, landed));
  EXPECT_TRUE(driver.RunUntil([&] { return landed; }));
  EXPECT_EQ(League().LastUpRank(), kGroupSize);
}

// The failed win keeps its point but gets no seat. Two more wins without a wait between them must
// then join only once, which seat 1 shows, and upload all three: 1 + 2 + 4 = 7.
TEST_F(LeagueTest, TheNextWinCatchesUpAfterTheStoreFailed) {
  ExpectError("Get termDoc fail");
  OpenLeague();
  driver.Set("store.requests", "fail");
  Win();
  // Takes the errors out while checking them, which leaves the list empty for what follows.
  EXPECT_THAT(std::exchange(driver.stats.errors, {}), Contains(HasSubstr("Get termDoc fail")));
  driver.Set("store.requests", nullptr);
  CountWin();
  Win();
  EXPECT_EQ(League().SerialNum(), GetRankSerialNumber(League().RankTerm(), 1)) << "two wins joined twice";
  EXPECT_EQ(League().TaskState(), Playing);
  EXPECT_THAT(Record().RankDatas.value(), Contains(Field(&PersonRankData::Score, 7)));
}

TEST_F(LeagueTest, ADamagedStoreFileIsSetAsideAndTheLeagueGoesOn) {
  OpenLeague();
  Win();
  driver.Restart();
  const std::filesystem::path file = profile.Path() / "documents.db";
  // SQLite's write-ahead log and its index must go as well, since frames left in the log could be
  // read in place of the overwritten pages.
  for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(file.string() + journal);
  std::ofstream(file, std::ios::binary) << std::string(5000, 'x');
  ExpectError("and the league starts a fresh file");
  Relaunch();

  Win();
  Win();
  EXPECT_THAT(std::exchange(driver.stats.errors, {}),
              ElementsAre(HasSubstr("is kept as " + file.string() + ".unreadable-1")));
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".unreadable-1"), 5000u);
  EXPECT_EQ(League().TaskState(), Playing);
  EXPECT_THAT(Record().RankDatas.value(), Contains(Field(&PersonRankData::Score, League().Score())));
}

// The clock passes the end of the term between two wins counted without a wait. Only the first
// scores, and neither a seat nor a state may be left once the term is finished, even a second
// later.
TEST_F(LeagueTest, NothingCrossesIntoTheNextTerm) {
  OpenLeague();
  CountWin();
  Do(kToNextTerm);
  CountWin();
  EXPECT_EQ(League().Score(), 1);
  League().SetTaskState(Finished);
  driver.Wait(1);
  EXPECT_EQ(League().SerialNum(), "");
  EXPECT_EQ(League().TaskState(), None);
}

// The saved serial number is malformed and the league level out of range. The term still has to
// finish, with the level shown as Supreme.
TEST_F(LeagueTest, ADamagedRecordThatNeverJoinedIsFinishedAndTheBackKeyClaimsIt) {
  OpenLeague();
  Record().TaskState = Playing;
  Record().Score = 9;
  Record().SerialNum = "x_y_z";
  Record().ContinuousWinTime = 99;
  Record().RankLevel = static_cast<PersonRankLevel>(9);
  PersonRankModel::Instance().SaveToLocal();
  Do(kToNextTerm);
  Relaunch();
  Reach("PersonRankFinishedMenu");
  EXPECT_EQ(Shown("keepRankText"), "Supreme");
  const int coins = Coins();
  driver.Back();
  driver.Until("DefaultRewardPanel");
  // Relaunches while the reward panel is still open: the 1500 coins must already be saved by then,
  // not only when the panel is closed.
  Relaunch();
  Reach("PersonRankWelcomeMenu");
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(League().Score(), 0);
}

// With 20 rivals at 0, a single point makes the player first and due to rise. While that result
// shows, the same rivals get 50 points each, and a new read must turn it into 21st place, staying
// in Bronze.
TEST_F(LeagueTest, ResultsFollowAReadThatLandsWhileTheyShow) {
  OpenLeague();
  AddRivals(std::vector(20, 0));
  Win();
  Do(kToNextTerm);
  driver.Wait(2);
  Press("entranceBtn");
  EXPECT_TRUE(driver.FindVisible("upRankObj"));
  AddRivals(std::vector(20, 50));
  League().GetPersonRankDataFromServer();
  driver.Wait(2);
  EXPECT_EQ(Shown("keepRankText"), "Bronze");
  EXPECT_EQ(Shown("myRankPanel/rankText"), "21");
}

/// Sets the device's time zone for as long as it lives.
class Zone {
 public:
  explicit Zone(const char* zone) {
    // Copied into a string, because the pointer from getenv may no longer hold once setenv has
    // run. With no former value, the destructor removes the variable again.
    if (const char* current = std::getenv("TZ")) former = current;
    Set(zone);
  }
  ~Zone() { former ? Set(former->c_str()) : Set(nullptr); }
  // Null removes the variable. The C library takes up the change for local times through tzset.
  static void Set(const char* zone) {
    zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> former;
};

// The driver keeps its events over a relaunch, so this counts the claims of the whole test.
int Claims(const Json& events) {
  return static_cast<int>(
      std::ranges::count_if(events, [](const Json& event) { return event["name"] == "PersonRank_Reward_Claim"; }));
}

// A POSIX zone rule, which needs no zone files: five hours behind UTC, with daylight time from the
// second Sunday in March to the first Sunday in November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

/// The player was paid for the term that ended on Friday at 15:00, in London, and then the clock went back into it.
struct ClockBack {
  std::string_view name;
  const char* zone;
  /// Local times: back inside the paid term, and then past its end there.
  const char* back;
  const char* later;
  /// Whether the player joined the next term before the clock went back.
  bool joinedNext;
};

// gtest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const ClockBack& trip, std::ostream* out) { *out << trip.name; }

class LeagueZoneTest : public LeagueTest {
 protected:
  /// Relaunches there and then, and answers what comes up.
  void Move(const char* zone, const char* time) {
    Zone::Set(zone);
    Do(fmt::format("clock {}", time));
    Relaunch();
    Autoplayer(driver).ReturnHome();
  }
  std::vector<int> PaidTerms() const {
    std::vector<int> terms;
    for (const Json& event : driver.events) {
      if (event["name"] == "PersonRank_Reward_Claim") terms.push_back(event["params"]["Term"]);
    }
    return terms;
  }
  // Starts each test in UTC. Move changes the zone through the static Set, so the value remembered
  // here is still the one from before the test and comes back at its end.
  Zone zone{"UTC0"};
};

class LeagueClockTest : public LeagueZoneTest, public testing::WithParamInterface<ClockBack> {};

// In the flights only the local time goes back: 11:40 in New York is 16:40 UTC, later than the
// claim at 15:30 UTC. In the other two cases the clock itself is set back.
INSTANTIATE_TEST_SUITE_P(
    , LeagueClockTest,
    testing::Values(ClockBack{"AFlightWest", kNewYork, "2026-03-06T11:40:00", "2026-03-06T15:10:00", false},
                    ClockBack{"AClockPutRight", "UTC0", "2026-03-06T14:00:00", "2026-03-06T15:10:00", false},
                    ClockBack{"ADayBack", "UTC0", "2026-03-05T12:00:00", "2026-03-06T15:10:00", false},
                    ClockBack{"AFlightWestFromTheNextTerm", kNewYork, "2026-03-06T11:40:00", "2026-03-06T15:10:00",
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LeagueClockTest, ATermIsPaidOnceAndMedalsCountOnlyInsideTheJoinedTerm) {
  const ClockBack& trip = GetParam();
  OpenLeague();
  Win();
  const int paid = League().RankTerm();
  Move("UTC0", "2026-03-06T15:30:00");
  ASSERT_EQ(Claims(driver.events), 1);
  if (trip.joinedNext) Win();
  // Taken after the optional win, so the check after the move holds whether or not the next term
  // was joined.
  const int score = League().Score();

  Move(trip.zone, trip.back);
  Win();
  EXPECT_EQ(League().Score(), score) << "a win before the joined term began";
  Move(trip.zone, trip.later);
  EXPECT_EQ(Claims(driver.events), 1);
  EXPECT_EQ(League().RankTerm(), paid + 1);
  // In the format string the doubled brace is a literal one. It closes the parameters, so term 12
  // could not match 123.
  EXPECT_THAT(driver.events.dump(), HasSubstr(fmt::format("\"Term\":{}}}", paid)));
}

// Its saved dates are read into the zone of the flight's end, a day either way; the term is read by their middle.
TEST_F(LeagueZoneTest, ATermPlayedWithoutASeatIsPaidAsItselfAfterAFlight) {
  OpenLeague();
  Win();
  const int first = League().RankTerm();
  Move("UTC0", "2026-03-06T15:30:00");
  driver.Set("store.requests", "fail");
  ExpectError("Get termDoc fail");
  // Counted while the store fails, so the next term is played with no serial number to tell which
  // term it was.
  Win();
  driver.Set("store.requests", nullptr);
  ASSERT_EQ(League().SerialNum(), "");
  // As the medal's flight on the map leaves it.
  Record().TaskState = Playing;
  PersonRankModel::Instance().SaveToLocal();
  // Monday, a day after daylight time began, with the second term over. Each term must be paid
  // once and under its own number.
  Move(kNewYork, "2026-03-09T15:10:00");
  EXPECT_THAT(PaidTerms(), ElementsAre(first, first + 1));
}

/// A launch far ahead: what the league held then gives way to the term of the clock, unpaid.
struct FarAhead {
  std::string_view name;
  /// Local times ahead: the first win, and then a later launch.
  const char* join;
  const char* then;
};

void PrintTo(const FarAhead& trip, std::ostream* out) { *out << trip.name; }

class LeagueFarAheadTest : public LeagueTest, public testing::WithParamInterface<FarAhead> {};

// The cases differ in the second launch: half an hour after joining, or a day later with that term
// over.
INSTANTIATE_TEST_SUITE_P(, LeagueFarAheadTest,
                         testing::Values(FarAhead{"Joined", "2036-03-05T12:00:00", "2036-03-05T12:30:00"},
                                         FarAhead{"JoinedAndPaid", "2036-03-05T12:00:00", "2036-03-06T15:30:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LeagueFarAheadTest, AJoinedTermAheadOfTheClockGivesWayToThePresentOne) {
  OpenLeague();
  const int now = League().RankTerm();
  Do(fmt::format("clock {}", GetParam().join));
  Relaunch();
  Reach("PersonRankWelcomeMenu");
  driver.Back();
  Autoplayer(driver).ReturnHome();
  Win();
  // Makes sure the league really followed the clock far ahead before it is set back.
  ASSERT_GT(League().RankTerm(), now + 500);
  Do(fmt::format("clock {}", GetParam().then));
  Relaunch();
  Autoplayer(driver).ReturnHome();
  // The count may differ between the cases, so the end of the test compares with this one and not
  // with a fixed number.
  const int claims = Claims(driver.events);

  Do("clock 2026-03-05T12:00:00");
  Relaunch();
  EXPECT_EQ(League().RankTerm(), now);
  EXPECT_EQ(League().TaskState(), None);
  Reach("PersonRankWelcomeMenu");
  driver.Back();
  Autoplayer(driver).ReturnHome();
  Win();
  // A single point shows that neither the score nor the streak from the term ahead was carried
  // over.
  EXPECT_EQ(League().Score(), 1);
  EXPECT_EQ(League().TaskState(), Playing);
  EXPECT_EQ(Claims(driver.events), claims) << "the term ahead was paid on its way out";
}

class SharedLeagueTest : public testing::TestWithParam<std::string> {
 protected:
  /// Plays as the player of that folder, and gives the group as they then see it.
  std::vector<std::string> Play(const std::string& name, int wins) {
    // The folder belongs to the name, so a second visit by the same player goes on from their
    // saved score and streak.
    Driver driver({.dataDirectory = folder.Path() / name});
    server ? driver.Set("store.url", server->Url()) : driver.Set("store.file", (folder.Path() / "shared.db").string());
    driver.Set("store.timeout", 120);
    driver.RunUntil([&] { return driver.Started(); });
    GameManager::PlayerData->SetNowLevel(kFirstLeagueLevel);
    GameManager::PlayerData->SetPlayerName(name);
    League().SetHasShownWelcome(true);
    for (int win = 0; win < wins; ++win) {
      CountWin();
      const auto isUploaded = [](const PersonRankData& row) { return row.IsSelf() && row.Score == League().Score(); };
      const auto& rows = PersonRankModel::Instance().Data.RankDatas;
      int reads = 0;
      Scope listening;
      // Added before the driver runs again, so the read that follows the win cannot be missed.
      // Only a read that holds the player's row with the current score counts, so the next win
      // waits for the upload. The scope is declared after the counter and so ends before it.
      League().OnGroupRead().Add(listening, [&] { reads += std::ranges::any_of(*rows, isUploaded); });
      EXPECT_TRUE(driver.RunUntil([&] { return reads > 0; }, 120));
    }
    EXPECT_THAT(driver.stats.errors, testing::IsEmpty());
    std::vector<std::string> seen;
    for (const PersonRankData& row : League().RankDatas()) seen.push_back(fmt::format("{} {}", row.Name, row.Score));
    return seen;
  }

  TemporaryDirectory folder;
  std::optional<CouchServer> server;
};

INSTANTIATE_TEST_SUITE_P(, SharedLeagueTest, testing::Values("Sqlite", "Couch"), [](auto info) { return info.param; });

TEST_P(SharedLeagueTest, PlayersWithSeparateFoldersSeeEachOther) {
  // Must come before the first Play, which uses the shared file whenever no server is running.
  if (GetParam() == "Couch") server.emplace();
  EXPECT_THAT(Play("Ann", 1), testing::ElementsAre("Ann 1"));
  EXPECT_THAT(Play("Bob", 2), testing::ElementsAre("Bob 3", "Ann 1"));
  // Ann's streak goes on from her first visit: 1 + 2 + 4 = 7, which puts her ahead of Bob's 1 + 2
  // = 3.
  EXPECT_THAT(Play("Ann", 2), testing::ElementsAre("Ann 7", "Bob 3"));
}

}  // namespace
}  // namespace pellor
