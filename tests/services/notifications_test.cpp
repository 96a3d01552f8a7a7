/*
 * Follows local notifications from choosing a week of them to storing, restoring and reporting
 * them. Start brings up the cloud before the notification component, so that events from the
 * component's own start can be recorded, and ScheduleWeek gives its request a frame to take
 * effect. Results are read from the notification service, from the saved string and from the
 * recorded event names. A saved entry is a kind, a number and a due time in ticks, parted by
 * slashes, with underscores between entries.
 */
#include <set>

#include "framework/data/data_table_component.h"
#include "platform/cloud/analytics.h"
#include "services/notifications/notification_component.h"
#include "support/player_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

class NotificationsTest : public PlayerTest {
 protected:
  void Start() {
    StartCloudServices();
    // Start can run several times in one test, and names from an earlier run must not count. The
    // handler is added after the cloud has started, which keeps events of that start out of the
    // list.
    recorded.clear();
    Analytics::Instance().onEvent.Add(scope, [this](const AnalyticsEvent& event) { recorded.push_back(event.name); });
    GameManager::Add(GameManager::Notification);
    GameManager::Notification->Initialize();
    RunFrames(2);
  }
  void ScheduleWeek() {
    GameManager::Notification->SendScheduledNotificationByWeek();
    RunFrames();
  }
  static std::vector<LocalNotification> Scheduled() { return NotificationService::Instance().Scheduled(); }
  static std::string Stored() { return Preferences::Instance().GetString(kNotificationsStorageKey); }
  static std::set<std::string> KindsBeyondGeneral() {
    std::set<std::string> kinds;
    for (const LocalNotification& each : Scheduled()) {
      // General kinds have three digits and begin with 1, such as 101. The length is tested first,
      // so "4" is kept and an empty string is never indexed.
      if (each.data.size() != 3 || each.data[0] != '1') kinds.insert(each.data);
    }
    return kinds;
  }

  std::vector<std::string> recorded;
};

TEST_F(NotificationsTest, AWeekSkipsWhatHasPassedAndSlotsAlreadyTaken) {
  Start();
  // After the key come weekday, hour and minute: 4 is Thursday 5 March 2026 and 3 is Wednesday 11
  // March. The 11:30 entry has passed and is not moved to the following week, and of the two at
  // 19:00 the first keeps the slot.
  GameManager::DataTable->GetDataTable<DTNotificationData>()->notificationData = {
      {NotificationKey::Pellor_Normal, 4, 11, 30},
      {NotificationKey::PersonRank_Start, 4, 19, 0},
      {NotificationKey::Pellor_Normal, 4, 19, 0},
      {NotificationKey::TurnTable_RandomTerm_2, 3, 8, 5}};
  ScheduleWeek();
  EXPECT_EQ(Stored(),
            fmt::format("301/1/{}_202/2/{}", DateTime(2026, 3, 5, 19).Ticks(), DateTime(2026, 3, 11, 8, 5).Ticks()));
  // Asking twice must not double the week: two notifications remain, not four.
  ScheduleWeek();
  EXPECT_THAT(Scheduled(), SizeIs(2));
}

TEST_F(NotificationsTest, TheWordingFollowsThePlayerAndNeverRepeats) {
  Start();
  const auto kindsAt = [this](int level) {
    Player().SetNowLevel(level);
    ScheduleWeek();
    return KindsBeyondGeneral();
  };
  // Level 24 brings 201, and level 25 adds 301 and 4. While a league is on, 302 stands in for 301.
  EXPECT_THAT(kindsAt(24), ElementsAre("201"));
  EXPECT_THAT(kindsAt(25), ElementsAre("201", "301", "4"));
  GameManager::Notification->isLeaguePlaying = [] { return true; };
  EXPECT_THAT(kindsAt(25), ElementsAre("201", "302", "4"));
  for (const LocalNotification& each : Scheduled()) {
    EXPECT_THAT(each.title + each.body, testing::Not(testing::HasSubstr("Notification.")));
  }

  // Coming right after a week with three such kinds, the empty set also shows that a new week
  // replaces the old one.
  EXPECT_THAT(kindsAt(23), IsEmpty());
  // The exchange returns the previous kind while storing the current one, so neighbours are
  // compared. The empty start lets the first one pass.
  for (std::string last; const LocalNotification& each : Scheduled()) {
    EXPECT_NE(each.data, std::exchange(last, each.data));
    EXPECT_NE(each.data, "107");
  }
}

TEST_F(NotificationsTest, AStoredListIsRestoredWithoutItsStaleOrBrokenEntries) {
  const std::string due = fmt::format("102/7/{}", DateTime(2026, 3, 5, 12).Ticks());
  // Only the last of the three entries can be read: "101/1/x" has no number for its time, and
  // "2/3" lacks a part.
  Preferences::Instance().SetString(kNotificationsStorageKey, "101/1/x_2/3_" + due);
  Start();
  EXPECT_EQ(Stored(), due);

  // Exactly at the due time the entry is reported and leaves the saved list.
  Clock::Instance().Set(DateTime(2026, 3, 5, 12));
  RunFrames(2);
  EXPECT_THAT(recorded, ElementsAre("Notification_On"));
  EXPECT_EQ(Stored(), "");
}

TEST_F(NotificationsTest, AnOpeningIsRecordedByKindAndHour) {
  struct Case {
    const char *data, *time;
    std::vector<std::string> events;
  };
  const Case cases[]{
      {"101", "2026-03-04T12:00:00", {"Notification_Open", "Enter_Game_By_SevenEvening_Notification"}},
      {"1", "2026-03-05T08:00:00", {"Notification_Open", "Enter_Game_By_Notification_NoMessage"}},
      {"0", "", {"Notification_Open", "Enter_Game_By_Notification_NoMessage"}},
      {"201", "2026-03-04T19:00:00", {"Notification_Open"}},
  };
  for (const Case& opening : cases) {
    Restart();
    // The opened notification must be in the settings before Start, because the events checked
    // below are recorded while Start runs.
    Settings::Instance().Set("notifications.opened.data", opening.data);
    Settings::Instance().Set("notifications.opened.time", opening.time);
    Start();
    EXPECT_THAT(recorded, ElementsAreArray(opening.events)) << opening.data;
  }
}

TEST_F(NotificationsTest, NothingIsSentWhenOffRefusedOrOnAListedDevice) {
  // A test fails on errors it has not named. Only the first of these has occurred when log.errors
  // is compared; the second belongs to the refusals further down.
  ExpectError("Not Initialize Notification");
  ExpectError("Queued event Error");
  Start();
  ScheduleWeek();
  GameManager::Notification->Shutdown();
  ScheduleWeek();
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_EQ(Stored(), "");
  EXPECT_THAT(log.errors, ElementsAre("Not Initialize Notification"));

  // Each reason gets a run of its own, so that one refusal cannot hide that another does not work.
  for (const auto& [key, value] : {std::pair{"device.model", "Xiaomi Redmi 10A 5G"},
                                   {"notifications.init", "fail"},
                                   {"notifications.schedule", "fail"}}) {
    Restart();
    Settings::Instance().Set(key, value);
    Start();
    ScheduleWeek();
    EXPECT_THAT(Scheduled(), IsEmpty()) << key;
  }
}

}  // namespace
}  // namespace pellor
