#include "league/model/league_calendar.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace pellor {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kDaysInOddTerm = 3;

DateTime Epoch() { return {2023, 11, 10, 15, 0, 0, DateTimeKind::Local}; }

}  // namespace

int TermAt(DateTime time) {
  const int days = (time - Epoch()).Days();
  return days / kDaysInWeek * 2 + (days % kDaysInWeek < kDaysInOddTerm ? 1 : 2);
}

DateTime TermEnd(int term) { return Epoch().AddDays(term / 2 * kDaysInWeek + term % 2 * kDaysInOddTerm); }

LeagueSlot GetGroupAndIndexByTeamNumber(int term, int64_t n) {
  if (n <= 0) return {term, 0, 0};
  return {term, static_cast<int>((n - 1) / kGroupSize + 1), static_cast<int>((n - 1) % kGroupSize + 1)};
}

std::string GetRankSerialNumber(int term, int64_t n) {
  const LeagueSlot slot = GetGroupAndIndexByTeamNumber(term, n);
  return fmt::format("{:04}_{:04}_{:02}", slot.term, slot.group, slot.index);
}

// A serial whose term lies outside the calendar, or whose group or slot is not one that a join can give, is no serial:
// it would name a document that no other player reads, or a row beyond the group's fifty.
std::optional<LeagueSlot> GetTermGroupIndexBySerialNum(std::string_view serial) {
  const std::vector<std::string_view> parts = Split(serial, '_');
  if (parts.size() != 3) return std::nullopt;
  const auto term = ParseNumber<int>(parts[0]);
  const int group = ParseNumber<int>(parts[1]).value_or(0);
  const int index = ParseNumber<int>(parts[2]).value_or(0);
  const bool inCalendar = term && *term >= TermAt(DateTime()) && *term <= TermAt(DateTime(9999, 1, 1));
  if (!inCalendar || group < 1 || index < 1 || index > kGroupSize) return std::nullopt;
  return LeagueSlot{*term, group, index};
}

}  // namespace pellor
