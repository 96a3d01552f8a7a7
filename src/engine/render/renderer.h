#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/draw_list.h"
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
  /// What was last rendered.
  Bitmap ReadPixels() const;

 private:
  struct Upload {
    unsigned name = 0;
    size_t patchCount = 0;
    bool mipmapped = false;
    /// Whether it is minified through its mipmaps at present, rather than filtered from its full size alone.
    bool throughMipmaps = false;
  };

  /// A picture of a still backdrop, drawn once and then copied to the screen each frame instead of its layers.
  struct KeptPicture {
    unsigned framebuffer = 0, texture = 0, program = 0, corners = 0;
    glm::ivec2 size{0};
    uint64_t generation = 0;
  };

  /// `quadSlot`, where given, is the slot in the list's batch that the quads of a batch of one texture carry. Onto the
  /// screen, a batch is drawn around the part that what is drawn after it hides.
  void DrawBatches(const DrawList& list, std::span<const DrawList::Batch> batches, int quadSlot = -1,
                   bool onScreen = false);
  /// Draws the list's backdrop into the kept picture: whole, or again only where it changed.
  void Keep(const DrawList& list, bool whole);
  /// Copies the kept picture to the screen, but where the list tells that what it draws after hides it.
  void DrawKept(const DrawList& list);
  /// Makes the picture's framebuffer and texture the size of the screen, and binds the framebuffer. Gives whether it
  /// can be drawn into.
  bool Target(KeptPicture& picture);
  /// Draws the list's front into a clear picture of its own.
  void KeepFront(const DrawList& list);
  /// Lays the front's picture over the frame where its quads are.
  void DrawFront(const DrawList& list);
  void FreeDeadTextures();
  /// Binds the texture of one of the batch's slots, filtered from its nearest mipmap only if the batch shrinks it
  /// anywhere: its quads are those that carry `quadSlot`.
  void Bind(const DrawList& list, const DrawList::Batch& batch, int slot, int quadSlot);
  /// Gives whether it has mipmaps.
  bool UploadWhole(Texture& texture) const;
  const Shader& ShaderFor(const DrawList::Batch& batch);

  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  bool mipmapsAnySize = false;
  glm::ivec2 viewport{0};
  KeptPicture kept, front;
  std::map<std::tuple<Program, Shading, int>, Shader> shaders;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads;
};

}  // namespace pellor
