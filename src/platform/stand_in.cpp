/*
 * Turns a setting into the outcome of a request and hands it over through `Defer`, so that `done`
 * does not run inside the caller's own call.
 */
#include "platform/stand_in.h"

#include <fmt/format.h>

#include "engine/core/routine.h"
#include "platform/device/device.h"
#include "platform/settings.h"

namespace pellor {

std::optional<Outcome> OutcomeAsSet(std::string_view setting, Reach reach) {
  // `GetChoice` gives a position, so these must stay in the order of the strings below: "cancel"
  // is 2.
  enum Behaviour { Ok, Fail, Cancel, Stall };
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
    // With "stall" there is no outcome, and `done` is dropped without being called.
    Defer(std::move(owner), [outcome = *outcome, done = std::move(done)] { Invoke(done, outcome); });
  }
}

}  // namespace pellor
