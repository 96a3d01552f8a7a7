#pragma once

#include <string_view>

#include "framework/localization/material_preset_name.h"

/// What the board and its popups all ask about the level in play.
namespace pellor::CurrentLevel {

/// 0 is normal, 1 hard and 2 super hard.
int Difficulty();
/// The look of a title on a level of this difficulty.
MaterialPresetName TitlePreset();
/// Sends an analytics event with the level's number.
void Record(std::string_view event);

}  // namespace pellor::CurrentLevel
