/*
 * Runs the window's side of each frame: BeginFrame waits for the due time, drains SDL's queue into
 * Input and Application, then applies what the engine asks of the window; Show draws the result.
 * `minimized` links these steps: it lowers the frame rate, suppresses drawing and, when it
 * changes, is passed on to the application.
 */
#include "engine/window_loop.h"

#include <SDL.h>

#include <optional>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace pellor {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMinimizedFrameRate = 5;

std::optional<PointerButton> ButtonOf(const SDL_MouseButtonEvent& event) {
  if (event.button == SDL_BUTTON_LEFT) return PointerButton::Left;
  if (event.button == SDL_BUTTON_RIGHT) return PointerButton::Right;
  return std::nullopt;
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    // A held back key counts once, while repeats of Enter and Backspace pass through.
    case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
  }
}

}  // namespace

WindowLoop::WindowLoop(Window& window) : window(window), frameStart(SteadyClock::now()) {
  Assets::SetDecodeAhead(true);
  Screen::SetPixelSize(window.PixelSize());
  // Brings the window in line with the member's initial value, since FollowRequests calls this
  // again only on a difference.
  window.SetVerticalSync(verticalSync);
}

float WindowLoop::BeginFrame() {
  const int rate = minimized ? kMinimizedFrameRate : std::max(Application::Instance().targetFrameRate, 1);
  // Dividing nanoseconds rather than whole seconds keeps the result from truncating to zero: a
  // rate of 60 gives 16,666,666 ns. After a late frame the next is counted from the actual start,
  // so lost time is not made up in a burst.
  const SteadyClock::time_point due = frameStart + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
  // Starting on the due time rather than on waking keeps the frames even.
  const SteadyClock::time_point start = std::max(due, SteadyClock::now());
  std::this_thread::sleep_until(start);
  // Done after the sleep, so that the frame sees input which arrived during the wait.
  PumpEvents();
  FollowRequests();
  return std::chrono::duration<float>(start - std::exchange(frameStart, start)).count();
}

void WindowLoop::PumpEvents() {
  Input& input = Input::Instance();
  const bool wasMinimized = minimized;
  // SDL reports the first finger as the left mouse button, and no other finger.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: Application::Instance().Quit(); break;
      case SDL_APP_WILLENTERBACKGROUND: minimized = true; break;
      case SDL_APP_DIDENTERFOREGROUND: minimized = false; break;
      case SDL_WINDOWEVENT:
        minimized = SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) & SDL_WINDOW_MINIMIZED;
        break;
      case SDL_MOUSEMOTION: input.Move(window.ToPixels({event.motion.x, event.motion.y})); break;
      case SDL_MOUSEBUTTONDOWN:
        if (const auto button = ButtonOf(event.button))
          input.Press(window.ToPixels({event.button.x, event.button.y}), *button);
        break;
      case SDL_MOUSEBUTTONUP:
        if (const auto button = ButtonOf(event.button)) input.Release(*button);
        break;
      case SDL_MOUSEWHEEL: input.Wheel(event.wheel.preciseY); break;
      case SDL_KEYDOWN:
        if (const auto key = KeyOf(event.key)) input.PressKey(*key);
        break;
      case SDL_TEXTINPUT: input.Type(event.text.text); break;
      default: break;
    }
  }
  Screen::SetPixelSize(window.PixelSize());
  // Compared once the queue is empty, so minimizing and restoring within one batch gives no
  // notice.
  if (minimized == wasMinimized) return;
  input.CancelTouch();
  Application::Instance().SetInBackground(minimized);
}

void WindowLoop::FollowRequests() {
  const bool wantsSync = Application::Instance().verticalSync;
  if (std::exchange(verticalSync, wantsSync) != wantsSync) window.SetVerticalSync(wantsSync);

  const bool typing = Input::Instance().typing.Alive();
  // SDL sends SDL_TEXTINPUT only while text input is active, so it is switched on and off as
  // `typing` comes and goes.
  if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
  typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowLoop::Show(DrawList& list) {
  if (minimized) return;
  window.Render(list);
  window.Present();
}

}  // namespace pellor
