#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Wall-clock dates and the spans between them, in ticks of 100 ns. Arithmetic and comparison see only the reading on
/// the clock: they ignore the kind, the time zone and daylight saving, so a day is always 24 hours.
namespace pellor {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }

  /// The parts of "2 days 3:04:05", each truncated toward zero.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  static constexpr TimeSpan FromUnits(double count, int64_t unit) {
    const auto whole = static_cast<int64_t>(count);
    const double rest = (count - whole) * unit;
    return TimeSpan(whole * unit + static_cast<int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }

  int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// From 0001-01-01, which is the default, to the end of 9999. Arithmetic stops at either end.
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Throws when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  /// What the platform's `Clock` reads.
  static DateTime Now();
  static DateTime UtcNow();

  /// A format is made of yyyy, MM, dd, HH, mm and ss; every other character stands for itself.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
  std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

  /// ISO 8601, as in 2024-05-01T20:15:07.1234567+02:00. The suffix tells the kind: an offset for a local time, Z for
  /// UTC, none otherwise. A time with an offset is read into the device's time zone.
  static std::optional<DateTime> ParseIso(std::string_view text);
  std::string ToIso() const;

  int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const { return static_cast<Weekday>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

  /// A time without a kind counts as local here...
  DateTime ToUniversalTime() const;
  /// ...and as UTC here.
  DateTime ToLocalTime() const;

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks(), kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  bool operator==(DateTime other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(DateTime other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

/// 1970-01-01 00:00 UTC.
DateTime UnixEpoch();

}  // namespace pellor
