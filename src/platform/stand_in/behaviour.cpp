/*
 * Picks a request's outcome from its setting, delivers it later, and for requests with a sheet
 * lets the player's answer replace a success. `AnswerThroughSheet` builds on `AnswerAsSet`, so a
 * stalled request never reaches its sheet.
 */
#include "platform/stand_in/behaviour.h"

#include <fmt/format.h>

#include "engine/core/routine.h"
#include "platform/device/device.h"
#include "platform/settings.h"

namespace pellor {

std::optional<Outcome> OutcomeAsSet(std::string_view setting, Reach reach) {
  enum Behaviour { Ok, Fail, Cancel, Stall };
  // Asked before the setting, so an offline remote request fails even when set to "stall".
  if (reach == Reach::Remote && !Device::Instance().IsNetworkReachable()) {
    return Outcome::Fault("The network is not reachable.");
  }
  switch (Settings::Instance().GetChoice(setting, {"ok", "fail", "cancel", "stall"})) {
    case Fail: return Outcome::Fault(fmt::format("The setting {} says to fail.", setting));
    case Cancel: return Outcome::Cancel();
    case Stall: return std::nullopt;
    default: return Outcome();
  }
}

void AnswerAsSet(Owner owner, std::string_view setting, Reach reach, OutcomeCallback done) {
  if (const auto outcome = OutcomeAsSet(setting, reach)) {
    Defer(std::move(owner), [outcome = *outcome, done = std::move(done)] { Invoke(done, outcome); });
  }
}

void AnswerThroughSheet(Owner owner, std::string_view setting, StandInSheet sheet, Outcome whenDeclined,
                        OutcomeCallback done) {
  AnswerAsSet(owner, setting, Reach::Remote, [=](const Outcome& outcome) {
    StandInPresenter* presenter = StandInPresenter::Current();
    // The presenter is looked up when the deferred answer runs, not when the request is made.
    // Without one, or with an outcome that is not done, the outcome passes on unchanged.
    if (!presenter || !outcome.Done()) return Invoke(done, outcome);
    presenter->ShowSheet(sheet,
                         Guarded(owner, [=](bool accepted) { Invoke(done, accepted ? outcome : whenDeclined); }));
  });
}

}  // namespace pellor
