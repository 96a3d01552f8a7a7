#pragma once

#include <chrono>

#include "engine/render/draw_list.h"
#include "engine/render/window.h"

namespace pellor {

/// Joins a window to the running engine: its events become input and life-cycle notices, and frames are paced.
class WindowLoop {
 public:
  explicit WindowLoop(Window& window);

  /// Waits until the next frame is due, passes on the events, and gives the seconds since the last frame.
  float BeginFrame();
  /// Shows the frame, unless the game is in the background.
  void Show(DrawList& list);

 private:
  void PumpEvents();
  void FollowRequests();

  Window& window;
  std::chrono::steady_clock::time_point frameStart;
  bool verticalSync = true;
  bool minimized = false;
};

}  // namespace pellor
