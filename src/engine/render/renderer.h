#pragma once

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/render/frame_steps.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace pellor {

/// Draws lists with OpenGL ES 2. It owns every graphics object of its context, which must be current whenever it is
/// made, used or destroyed; a texture's copy is freed in the first frame after the texture dies or is evicted.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  ~Renderer();

  void Render(const DrawList& list, glm::ivec2 pixelSize);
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
    /// Its alpha, texel by texel, kept only where the build checks what the list is told of opaque pictures.
    std::vector<uint8_t> alpha;
    glm::ivec2 size{0};
  };

  /// A picture of a still backdrop, drawn once and then copied to the screen each frame instead of its layers.
  struct KeptPicture {
    unsigned framebuffer = 0, texture = 0, corners = 0;
    glm::ivec2 size{0};
  };

  /// Plans the frame and does its steps; gives false, and leaves out what it could not draw into, where a kept picture
  /// cannot be drawn into.
  bool Execute(const DrawList& list, unsigned screen);
  /// Draws the step's quads within the scissor that is set, and counts them.
  void Draw(const DrawList& list, const Step& step, const Rect& scissor);
  /// Copies the picture pixel for pixel over the rectangles.
  void Copy(const KeptPicture& picture, std::span<const Rect> rects);
  /// Makes the picture's framebuffer and texture the size of the screen, and binds the framebuffer. Gives whether it
  /// can be drawn into.
  bool Into(KeptPicture& picture);
  static void Scissor(const Rect& pixels);
  /// Checks that the pictures of an opaque batch have no see-through texel where its quads draw them.
  void ValidateOpaque(const DrawList& list, const DrawList::Batch& batch);
  void FreeDeadTextures();
  /// Binds the texture of one of the batch's slots, filtered from its nearest mipmap only if the batch shrinks it
  /// anywhere: its quads are those that carry `quadSlot`.
  void Bind(const DrawList& list, const DrawList::Batch& batch, int slot, int quadSlot);
  /// Gives whether it has mipmaps.
  bool UploadWhole(Texture& texture, Upload& upload) const;
  const Shader& ShaderFor(const DrawList::Batch& batch);

  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  bool mipmapsAnySize = false;
  glm::ivec2 viewport{0};
  KeptPicture kept, front;
  KeptPictures pictures;
  FrameSteps steps;
  RenderCounts counts;
  bool countPixels = false;
  std::map<std::tuple<Program, Shading, int>, Shader> shaders;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads;
  /// The parts of pictures found opaque as the list was told, each texel by texel once, where the build checks that.
  std::set<std::tuple<const Texture*, int, int, int, int>> foundOpaque;
};

}  // namespace pellor
