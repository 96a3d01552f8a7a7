#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"

/// The moves that every character of a room knows.
namespace pellor {

inline constexpr std::string_view kIdleClip = "idle";

inline void Idle(Skeleton& character) {
  if (character.HasClip(kIdleClip)) character.Play(kIdleClip, true);
}

/// Plays a clip once, if the character has it, and goes back to idling.
inline void Cheer(Skeleton& character, std::string_view clip = "active") {
  if (!character.HasClip(clip)) return;
  character.Play(clip);
  character.Queue(kIdleClip, true);
}

inline void CheerAll(const Node& root) {
  for (Skeleton* character : root.GetComponentsInChildren<Skeleton>()) {
    if (character->HasClip(kIdleClip)) Cheer(*character);
  }
}

}  // namespace pellor
