/*
 * Checks the date type's tick counts, its ISO text in both directions and its arithmetic around a
 * clock change. Each test runs in a fixed time zone, because local times take their offset from
 * the process.
 */
#include "platform/time/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace pellor {
namespace {

/// Central European time, whose clocks go forward on 2026-03-29.
class DateTimeTest : public testing::Test {
 protected:
  DateTimeTest() {
    // The text is copied, since setenv may overwrite what getenv points to.
    if (const char* zone = std::getenv("TZ")) formerZone = zone;
    // The rule is spelled out, so no zone database is needed. POSIX counts westward, so -1 means
    // one hour ahead of UTC.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~DateTimeTest() override {
    formerZone ? setenv("TZ", formerZone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  std::optional<std::string> formerZone;
};

TEST_F(DateTimeTest, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ(UnixEpoch().Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime(2026, 3, 5).DayOfWeek(), Weekday::Thursday);
  EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1.5).ToString("yyyy/MM/dd HH:mm"), "2024/02/29 00:30");
  // Going back from the first moment stops there.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  // The difference is -47 hours, and whole days are cut towards zero: -1, not -2.
  EXPECT_EQ((DateTime(2026, 3, 5) - DateTime(2026, 3, 6, 23)).Days(), -1);
}

TEST_F(DateTimeTest, IsoTextKeepsKindAndFraction) {
  for (const char* text : {"2000-01-01T00:00:00", "2024-05-01T20:15:07.1234567+02:00", "2024-01-01T00:00:00.05+01:00",
                           "2026-03-29T01:30:00+01:00", "2026-03-29T03:00:00+02:00", "9999-12-31T23:59:59.9999999Z"}) {
    EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
  }
  // An offset other than the zone's own is converted: 20:00 at -03:30 is 23:30 UTC, or 01:30 the
  // next day at +02:00.
  EXPECT_EQ(DateTime::ParseIso("2024-05-01T20:00:00-03:30")->ToIso(), "2024-05-02T01:30:00+02:00");
}

TEST_F(DateTimeTest, RefusesWhatDoesNotFitTheFormat) {
  // The fourth text is as long as a sound one, so checking the length alone would let it through.
  for (const char* text :
       {"", "2024-05-01", "2023-02-29T00:00:00", "2024-5-01T00:00:000", "0000-01-01T00:00:00", "2024-05-01T24:00:00",
        "2024-05-01 00:00:00", "2024-05-01T00:00:00.", "2024-05-01T00:00:00+2", "2024-05-01T00:00:00Zulu"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST_F(DateTimeTest, ArithmeticIgnoresDaylightSaving) {
  const DateTime before(2026, 3, 28, 15, 0, 0, DateTimeKind::Local);
  const DateTime after = before.AddDays(1);
  EXPECT_EQ(after.ToIso(), "2026-03-29T15:00:00+02:00");
  EXPECT_EQ((after - before).TotalHours(), 24);
  // 15:00 is 14:00 UTC on the first day and 13:00 UTC on the second.
  EXPECT_EQ((after.ToUniversalTime() - before.ToUniversalTime()).TotalHours(), 23);
}

}  // namespace
}  // namespace pellor
