#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/math.h"

namespace pellor {

/// A picture that the renderer can sample. Making one costs nothing: it is decoded when prefetched or first drawn, so a
/// run that draws nothing decodes nothing.
class Texture {
 public:
  /// A baked picture file, whose alpha is premultiplied.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, glm::ivec2 size);
  /// Bytes of video memory that the live textures take once drawn.
  static size_t TotalBytes();

  glm::ivec2 Size() const;
  /// Starts decoding on a worker.
  void Prefetch();
  /// Whether drawing it now would not have to wait for the decoder.
  bool Ready() const;
};

}  // namespace pellor
