#pragma once

/// What the wheel, its entrance and its reward panel tell one another.
namespace pellor {

/// Fired when a spin starts, and again after an ad spin has been earned.
struct TurntableAdsStateChangedEventArgs {};

/// The data node that says whether the last spin was paid with coins.
inline constexpr char kNormalTurntableRewardIsCoin[] = "NormalTurntableRewardIsCoin";

/// Whether today's limit allows another ad spin, cooldown aside.
bool HasAdSpinsLeft();

}  // namespace pellor
