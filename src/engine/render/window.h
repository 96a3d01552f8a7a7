#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/frame_steps.h"
#include "engine/render/texture.h"

struct SDL_Window;

namespace pellor {

class DrawList;
class Renderer;

/// Somewhere to draw: a window with its graphics context and renderer. Its events come through SDL's queue. Whatever
/// fails here throws, with a message of one line.
class Window {
 public:
  /// A resizable window, of so many pixels or, given none, at the largest 9:16 size that suits the desktop.
  static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size = {0, 0});
  /// A surface of this many pixels that needs no display. Making one takes a while, so wait until a picture is wanted.
  static std::unique_ptr<Window> Offscreen(glm::ivec2 pixelSize);

  Window(const Window&) = delete;
  ~Window();

  glm::ivec2 PixelSize() const;
  /// From the coordinates of mouse events, which a high-density display scales.
  Vec2 ToPixels(Vec2 windowPoint) const;
  void SetVerticalSync(bool enabled);

  /// Does the steps that the list planned, planning them again first where they are for another screen or for
  /// pictures that the renderer does not hold, and where a kept picture cannot be drawn into; then tells the list what
  /// the renderer holds, for the next frame.
  void Render(DrawList& list);
  /// What the renderer tells a list of itself.
  RendererState State() const;
  /// Acts from now on as a driver that can draw into no picture of the screen, for tests.
  void RefusePictures();
  /// What the renderer issued for the last frame; its pixels only once asked for, as an offscreen window does.
  const RenderCounts& Counts() const;
  void CountPixels(bool count);
  void Present();
  /// What was rendered and not yet presented.
  Bitmap ReadPixels();
  void SavePng(const std::filesystem::path& file);

 private:
  /// Keeps SDL's video running while there is a window.
  struct Video {
    Video();
    ~Video();
  };

  Window() = default;
  void Create(const std::string& title, glm::ivec2 size, uint32_t flags);
  void MakeCurrent();

  Video video;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace pellor
