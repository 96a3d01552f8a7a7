#pragma once

#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace pellor {

/// Presses at one point of the canvas and lifts at another, some frames later.
inline void Swipe(Engine& engine, Vec2 from, Vec2 to, int frames) {
  Input& input = Input::Instance();
  input.Press(Screen::CanvasToPixel(from));
  for (int frame = 1; frame <= frames; ++frame) {
    input.Move(Screen::CanvasToPixel(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
    engine.Tick(1 / 60.0f);
  }
  input.Release();
  engine.Tick(1 / 60.0f);
}

inline void TapAt(Engine& engine, Vec2 point) { Swipe(engine, point, point, 1); }

}  // namespace pellor
