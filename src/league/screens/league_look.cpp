/*
 * Builds the sprite keys, terms and clock behaviour that the league's screens share, with the term
 * clock resting on the general one.
 */
#include "league/screens/league_look.h"

#include <fmt/format.h>

#include "league/person_rank_activity_manager.h"
#include "player/profile/head_portrait.h"

namespace pellor {

void Emphasize(GlyphonLocalize& label, std::string_view color) {
  label.SetParameterValue("0", fmt::format("<color={}>", color), false);
  label.SetParameterValue("1", "</color>");
}

// Avatar 0 takes the same route as the player's own portrait, whoever it belongs to.
std::string AvatarAddress(int avatar, bool isSelf) { return HeadPortraitAddress(avatar, isSelf || avatar == 0); }

std::string TierSprite(std::string_view atlas, std::string_view stem, PersonRankLevel tier) {
  return fmt::format("{}[{}{}]", atlas, stem, static_cast<int>(tier) + 1);
}

std::string TierNameTerm(PersonRankLevel tier) { return fmt::format("PersonRank.{}", EnumName(tier)); }

// `finish` keeps a reference to the clock, so the clock must live as long as the owner's
// subscription. With an `end` already past, `onOver` runs before this returns.
void RunClockUntil(Owner owner, ClockBar& clock, DateTime end, Action onOver) {
  const Action finish = [&clock, onOver = std::move(onOver)] {
    clock.SetFinishState();
    Invoke(onOver);
  };
  clock.OnReset();
  if (end <= DateTime::Now()) return finish();
  clock.StartCountdown(end);
  clock.CountdownOver().Add(std::move(owner), finish);
}

void RunTermClock(Owner owner, ClockBar& clock) {
  // The term is noted when the clock starts, so a late finish cannot close the term that followed.
  RunClockUntil(std::move(owner), clock, League().EndTime(), [term = League().RankTerm()] {
    // Another clock may have seen the term out already.
    if (League().RankTerm() == term) League().SetTaskState(PersonRankState::Finished);
  });
}

}  // namespace pellor
