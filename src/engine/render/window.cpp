#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"

namespace pellor {
namespace {

constexpr glm::ivec2 kAspect{9, 16};
constexpr glm::ivec2 kSmallestSize = kAspect * 24;
constexpr glm::ivec2 kLargestOpeningSize = kAspect * 120;
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.9f;
constexpr const char* kNoDisplay = "There is no display to open a window on: run the game from a desktop session.";

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// Asked before SDL is, because its search for a display prints complaints of its own.
bool NoDisplayIsNamed() {
  return std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
         !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// With no display SDL settles for a driver that shows nothing, which is only of use to someone who asked for it.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 OpeningSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kLargestOpeningSize / 2;
  const glm::ivec2 steps(Vec2(desktop.w, desktop.h) * kDesktopShare / Vec2(kAspect));
  return glm::clamp(kAspect * std::min(steps.x, steps.y), kSmallestSize, kLargestOpeningSize);
}

}  // namespace

Window::Video::Video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size) {
  if (NoDisplayIsNamed()) throw std::runtime_error(kNoDisplay);
  std::unique_ptr<Window> made(new Window);
  if (FellBackToNoDisplay()) throw std::runtime_error(kNoDisplay);
  made->Create(title, size.x > 0 ? size : OpeningSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(made->window, kSmallestSize.x, kSmallestSize.y);
  made->SetVerticalSync(true);
  return made;
}

std::unique_ptr<Window> Window::Offscreen(glm::ivec2 pixelSize) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads this window's events, so an interrupt must not be turned into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Window> made(new Window);
  made->Create("", pixelSize, SDL_WINDOW_HIDDEN);
  // Drawn for pictures and tests, which read what the renderer issued; a window on the screen counts only its calls.
  made->CountPixels(true);
  return made;
}

void Window::Create(const std::string& title, glm::ivec2 size, uint32_t flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | flags);
  if (!window) Fail("Cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("Cannot start OpenGL ES 2");
  renderer = std::make_unique<Renderer>();
}

Window::~Window() {
  if (context) {
    MakeCurrent();
    renderer.reset();
    SDL_GL_DeleteContext(context);
  }
  if (window) SDL_DestroyWindow(window);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

Vec2 Window::ToPixels(Vec2 windowPoint) const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window, &size.x, &size.y);
  return windowPoint * Vec2(PixelSize()) / Vec2(glm::max(size, 1));
}

void Window::SetVerticalSync(bool enabled) {
  MakeCurrent();
  SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void Window::Render(DrawList& list) {
  MakeCurrent();
  if (list.Planned().For() != State()) list.PlanAgain(State());
  // A picture that cannot be drawn into is left out from then on, and the frame drawn again whole without it: with
  // both left out, nothing is drawn into but the screen.
  for (int tries = 0; tries < 3 && !renderer->Render(list); ++tries) list.PlanAgain(State());
  list.DrawOn(State());
}

RendererState Window::State() const { return renderer->State(PixelSize()); }

void Window::RefusePictures() { renderer->RefusePictures(); }

const RenderCounts& Window::Counts() const { return renderer->Counts(); }

void Window::CountPixels(bool count) { renderer->CountPixels(count); }

void Window::Present() { SDL_GL_SwapWindow(window); }

Bitmap Window::ReadPixels() {
  MakeCurrent();
  return renderer->ReadPixels();
}

void Window::SavePng(const std::filesystem::path& file) { WritePng(ReadPixels(), file); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window, context); }

}  // namespace pellor
