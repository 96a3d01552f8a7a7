#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace pellor {

struct GameOptions {
  EngineOptions engine;
  PlatformOptions platform;
};

/// One run of the game, with no window of its own. There can be one at a time.
class Game {
 public:
  /// Starts the engine and opens the data folder, and no more. Throws when either cannot be had.
  explicit Game(const GameOptions& options);

  /// Builds the services and sets off for the splash screen.
  void Launch();
  /// The same, but start-up ends in the level editor.
  void LaunchEditor();
  /// One frame. What it changed is saved by the time this returns.
  void Tick(float realSeconds);
  void Draw(DrawList& list) { engine.Draw(list); }

 private:
  Engine engine;
  Platform& platform;
};

}  // namespace pellor
