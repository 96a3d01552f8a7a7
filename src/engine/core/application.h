#pragma once

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace pellor {

/// The life of the process as the game sees it: going to the background, coming back, quitting.
class Application {
 public:
  static Application& Instance() { return Singleton<Application>(); }

  /// Announces lost focus and then the pause, or the resumption and then the focus, as a phone does.
  void SetInBackground(bool background);
  bool InBackground() const { return inBackground; }

  /// Ends the run once this frame is over.
  void Quit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  int targetFrameRate = 60;
  bool verticalSync = true;

  Signal<bool> onFocus;
  Signal<bool> onPause;
  /// Once, before the scene is torn down.
  Signal<> onQuit;

 private:
  bool inBackground = false;
  bool quitRequested = false;
};

}  // namespace pellor
