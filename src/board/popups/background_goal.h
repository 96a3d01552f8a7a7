#pragma once

#include <functional>
#include <optional>

#include "engine/assets/sprite.h"
#include "engine/core/singleton.h"

namespace pellor {

/// The next free background, and the stretch of levels that leads to it.
struct BackgroundGoal {
  int lastUnLockLevel = 0;
  int nextUnLockLevel = 0;
  int unlockBGID = 0;
  Sprite thumbnail;
};

/// What the win popup needs to know of the backgrounds. The app fills it in.
struct BackgroundHooks {
  static BackgroundHooks& Instance() { return Singleton<BackgroundHooks>(); }

  /// None when no free background lies beyond this level.
  std::function<std::optional<BackgroundGoal>(int level)> goalAfter;
};

}  // namespace pellor
