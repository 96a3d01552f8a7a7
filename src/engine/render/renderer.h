#pragma once

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/render/frame_steps.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/validation.h"

namespace pellor {

/// Draws lists with OpenGL ES 2. It owns every graphics object of its context, which must be current whenever it is
/// made, used or destroyed; a texture's copy is freed in the first frame after the texture dies or is evicted.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  ~Renderer();

  /// Does the steps that the list planned for this renderer. Gives false where a kept picture cannot be drawn into:
  /// the frame is then to be planned again, for what `State` tells, and rendered whole.
  bool Render(const DrawList& list);
  /// What the renderer tells a list of itself on a screen of so many pixels, for the steps that the list plans.
  RendererState State(glm::ivec2 pixelSize) const { return {pixelSize, mipmaps, held}; }
  /// Acts from now on as a driver that can draw into no picture of the screen, for tests.
  void RefusePictures() { refusePictures = true; }
  /// What the last frame issued. Its pixels are counted only once asked for.
  const RenderCounts& Counts() const { return counts; }
  void CountPixels(bool count) { countPixels = count; }
  /// What was last rendered.
  Bitmap ReadPixels() const;

 private:
  struct Upload {
    unsigned name = 0;
    size_t patchCount = 0;
    bool mipmapped = false;
    /// Whether it is minified through its mipmaps at present, rather than filtered from its full size alone.
    bool throughMipmaps = false;
    /// Its alpha, texel by texel and at each level of mipmaps, kept only where the build checks what the list is told
    /// of opaque pictures.
    AlphaLevels alphas;
    glm::ivec2 size{0};
  };

  /// A picture of a still backdrop, drawn once and then copied to the screen each frame instead of its layers.
  struct KeptPicture {
    unsigned framebuffer = 0, texture = 0, corners = 0;
    glm::ivec2 size{0};
  };

  /// Draws the step's quads within its scissor, and counts them.
  void Draw(const DrawList& list, const Step& step);
  /// Copies the picture pixel for pixel over the rectangles.
  void Copy(const KeptPicture& picture, std::span<const Rect> rects);
  /// Makes the picture's framebuffer and texture the size of the screen, and binds the framebuffer. Gives whether it
  /// can be drawn into.
  bool Into(KeptPicture& picture);
  static void Scissor(const Rect& pixels);
  /// Checks that the pictures of an opaque batch have no see-through texel where the step's quads draw them.
  void ValidateOpaque(const DrawList& list, const DrawList::Batch& batch, const Step& step);
  void FreeDeadTextures();
  /// Binds the texture, filtered from its nearest mipmap or from its full size alone.
  void Bind(const std::shared_ptr<Texture>& texture, bool throughMipmaps);
  /// Gives whether it has mipmaps.
  bool UploadWhole(Texture& texture, Upload& upload) const;
  const Shader& ShaderFor(const DrawList::Batch& batch);

  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  Mipmaps mipmaps = Mipmaps::PowersOfTwo;
  glm::ivec2 viewport{0};
  KeptPicture kept, front;
  /// What the pictures hold, as the steps done so far left them.
  KeptPictures held;
  bool refusePictures = false;
  RenderCounts counts;
  bool countPixels = false;
  std::map<std::tuple<Program, Shading, int>, Shader> shaders;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads;
  /// The parts of pictures found opaque as the list was told, each texel by texel once, where the build checks that.
  std::set<std::tuple<const Texture*, int, float, float, float, float>> foundOpaque;
};

}  // namespace pellor
