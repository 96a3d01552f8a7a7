/*
 * Turns tick counts into calendar fields and text, and back. The constructor and the parsers
 * gather six fields, which one function checks and composes into ticks; writing splits the ticks
 * again through the accessors. ISO text builds on the exact-format parser and adds a fraction and
 * a zone suffix. Conversions between UTC and local time ask the system for the zone's offset at
 * that moment.
 */
#include "platform/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/time/clock.h"

namespace pellor {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
constexpr std::string_view kIsoFormat = "yyyy-MM-ddTHH:mm:ss";

// In the order in which Compose unpacks the values. Case alone tells the month, MM, from the
// minute, mm.
constexpr std::array<std::string_view, 6> kFieldNames{"yyyy", "MM", "dd", "HH", "mm", "ss"};
using Fields = std::array<int, kFieldNames.size()>;

std::optional<size_t> FieldAt(std::string_view format) {
  for (size_t field = 0; field < kFieldNames.size(); ++field) {
    if (format.starts_with(kFieldNames[field])) return field;
  }
  return std::nullopt;
}

std::optional<DateTime> Compose(const Fields& fields, DateTimeKind kind) {
  const auto [year, month, day, hour, minute, second] = fields;
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // Ranges are checked before the calendar types are built, as those cannot hold an arbitrary int;
  // ok() then refuses days the month lacks, such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  return DateTime::FromTicks((chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay +
                                 (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond,
                             kind);
}

chrono::year_month_day CalendarDate(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// How far the device's time zone is ahead at that moment, in the whole minutes that ISO text can hold.
TimeSpan ZoneOffset(DateTime utc) {
  // Ticks are never negative, so dividing each side before subtracting rounds down before 1970
  // too: half a second before the epoch gives -1, not 0.
  const std::time_t seconds = utc.Ticks() / TimeSpan::kTicksPerSecond - UnixEpoch().Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromMinutes(local.tm_gmtoff / 60);
}

// Looks twice, since the first look takes the local reading for UTC. Where the offset goes from 1
// to 2 hours at 01:00 UTC, a local 01:30 that day first finds 2 hours, which leads to 23:30 UTC
// the day before, and there the right 1 hour.
TimeSpan ZoneOffsetOfLocal(DateTime local) { return ZoneOffset(local - ZoneOffset(local)); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const auto composed = Compose({year, month, day, hour, minute, second}, kind);
  if (!composed) {
    throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}.", year, month, day, hour, minute, second));
  }
  *this = *composed;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime time;
  time.ticks = std::clamp<int64_t>(ticks, 0, kLastTick);
  time.kind = kind;
  return time;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return Clock::Instance().UtcNow(); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  // A field is as wide as its name, so one index serves both strings once their lengths match.
  if (text.size() != format.size()) return std::nullopt;
  Fields fields{1, 1, 1, 0, 0, 0};
  for (size_t at = 0; at < format.size();) {
    const auto field = FieldAt(format.substr(at));
    if (!field) {
      if (text[at] != format[at]) return std::nullopt;
      ++at;
      continue;
    }
    // Clears the default before digits are added; a month 05 would otherwise start from 1 and
    // reach 105.
    fields[*field] = 0;
    for (const size_t end = at + kFieldNames[*field].size(); at < end; ++at) {
      if (!IsDigit(text[at])) return std::nullopt;
      fields[*field] = fields[*field] * 10 + (text[at] - '0');
    }
  }
  return Compose(fields, DateTimeKind::Unspecified);
}

std::string DateTime::ToString(std::string_view format) const {
  const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
  std::string text;
  while (text.size() < format.size()) {
    if (const auto field = FieldAt(format.substr(text.size()))) {
      text += fmt::format("{:0{}}", fields[*field], kFieldNames[*field].size());
    } else {
      text += format[text.size()];
    }
  }
  return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  auto time = ParseExact(text.substr(0, kIsoFormat.size()), kIsoFormat);
  if (!time) return std::nullopt;
  text.remove_prefix(kIsoFormat.size());

  if (text.size() > 1 && text[0] == '.' && IsDigit(text[1])) {
    // Each digit is worth a tenth of the one before: .25 adds 2,000,000 and 500,000 ticks. Past
    // the seventh digit the worth is 0, so finer digits are dropped.
    int64_t worth = TimeSpan::kTicksPerSecond;
    for (text.remove_prefix(1); !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) {
      worth /= 10;
      time->ticks += (text[0] - '0') * worth;
    }
  }

  if (text.empty()) return time;
  if (text == "Z") return FromTicks(time->ticks, DateTimeKind::Utc);
  const auto offset = ParseExact(text.substr(1), "HH:mm");
  if (!offset || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  // A + offset is ahead of UTC and is taken off: 20:15+02:00 becomes 18:15, which has no kind yet
  // and so counts as UTC in ToLocalTime.
  return (text[0] == '+' ? *time - offset->TimeOfDay() : *time + offset->TimeOfDay()).ToLocalTime();
}

std::string DateTime::ToIso() const {
  std::string text = ToString(kIsoFormat);
  if (const int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // The fraction is not zero, so a digit stops the trimming before the point: .2500000 becomes
    // .25.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind == DateTimeKind::Utc) text += 'Z';
  if (kind == DateTimeKind::Local) {
    const TimeSpan offset = ZoneOffsetOfLocal(*this);
    // The sign is written apart because hours are truncated toward zero: at minus 30 minutes they
    // are 0 and would show none.
    text += fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                        std::abs(offset.Minutes()));
  }
  return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }

DateTime DateTime::ToUniversalTime() const {
  return kind == DateTimeKind::Utc ? *this : FromTicks(ticks - ZoneOffsetOfLocal(*this).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  return kind == DateTimeKind::Local ? *this : FromTicks(ticks + ZoneOffset(*this).Ticks(), DateTimeKind::Local);
}

DateTime UnixEpoch() { return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

}  // namespace pellor
