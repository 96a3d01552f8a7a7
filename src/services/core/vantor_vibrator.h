#pragma once

#include "framework/core/vibrator_type.h"

/// Runs the vibration motor, whatever the player has chosen. Screens go through `VantorUtility::PlayerVibrator`.
namespace pellor::VantorVibrator {

void PlayerVibrator(EVibatorType type);
/// Nothing happens on a device that cannot vibrate.
void Play(int milliseconds);
void Vibrate(int milliseconds);
/// The API level; 1 when it cannot be read, and 0 on any other system.
int AndroidVersion();
/// One plain vibration, for having the system ask the player's leave.
void _permission();

}  // namespace pellor::VantorVibrator
