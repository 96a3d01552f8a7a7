#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

/// When the league's terms run, and how a player's place in one is named. Odd terms last from Friday to Monday and even
/// ones from Monday to Friday, changing at 15:00 on the local clock.
namespace pellor {

int TermAt(DateTime time);
DateTime TermEnd(int term);
inline DateTime TermStart(int term) { return TermEnd(term - 1); }

inline constexpr int kGroupSize = 50;

/// Groups and the places in them count from 1.
struct LeagueSlot {
  int term = 0;
  int group = 0;
  int index = 0;

  bool operator==(const LeagueSlot&) const = default;
};

/// The slot of a tier's n-th arrival.
LeagueSlot GetGroupAndIndexByTeamNumber(int term, int64_t n);
/// As in "0107_0003_17".
std::string GetRankSerialNumber(int term, int64_t n);
/// None for a text that names no slot.
std::optional<LeagueSlot> GetTermGroupIndexBySerialNum(std::string_view serial);

}  // namespace pellor
