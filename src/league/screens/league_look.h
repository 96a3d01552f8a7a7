#pragma once

#include <string>

#include "framework/localization/glyphon_localize.h"
#include "league/model/person_rank_data.h"
#include "widgets/timers/clock_bar.h"

/// What the league's screens have in common.
namespace pellor {

inline constexpr std::string_view kGreenEmphasis = "#217F02";
inline constexpr std::string_view kYellowEmphasis = "#FFDA05";

/// Colours what the label's term has between its two parameters.
void Emphasize(GlyphonLocalize& label, std::string_view color);

std::string AvatarAddress(int avatar, bool isSelf);
/// Most of a tier's pictures are numbered from 1: `TierSprite("LeaderBoard1", "Cup", tier)`.
std::string TierSprite(std::string_view atlas, std::string_view stem, PersonRankLevel tier);
std::string TierNameTerm(PersonRankLevel tier);

/// Counts down to `end`. At that time, or now if it has passed, the clock shows that it is over and `onOver` runs.
void RunClockUntil(Owner owner, ClockBar& clock, DateTime end, Action onOver);
/// The same for the league's term, which it then finishes.
void RunTermClock(Owner owner, ClockBar& clock);

}  // namespace pellor
