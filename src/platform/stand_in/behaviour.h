#pragma once

#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "platform/outcome.h"
#include "platform/stand_in/stand_in_presenter.h"

/// What the desktop's stand-ins for outside services share: each request ends as a setting says, which is one of "ok",
/// "fail", "cancel" and "stall".
namespace pellor {

/// A remote request also fails while the device is offline.
enum class Reach { Local, Remote };

/// None for a request that is never to be answered.
std::optional<Outcome> OutcomeAsSet(std::string_view setting, Reach reach);

/// Gives that outcome in the next frame.
void AnswerAsSet(Owner owner, std::string_view setting, Reach reach, OutcomeCallback done);

/// The same for a remote request that puts a sheet before the player, who may decline it.
void AnswerThroughSheet(Owner owner, std::string_view setting, StandInSheet sheet, Outcome whenDeclined,
                        OutcomeCallback done);

}  // namespace pellor
