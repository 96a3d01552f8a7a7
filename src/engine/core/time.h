#pragma once

#include <cstdint>

/// Frame time, in seconds. It moves only when the engine ticks, so the same ticks give the same run.
namespace pellor::Time {

inline constexpr float kFixedDelta = 0.02f;

/// The length of this frame for the game: scaled, and capped so that a hitch does not skip whole animations.
float Delta();
float UnscaledDelta();
/// The sum of `Delta` since the start.
double Now();
/// The sum of `UnscaledDelta` since the start.
double RealNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Begins the next frame. The engine calls this.
void Advance(float realSeconds);

}  // namespace pellor::Time
