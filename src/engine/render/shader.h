#pragma once

#include "engine/render/draw_list.h"

namespace pellor {

/// The program that draws a batch, specialised for what it draws, an effect and a number of textures. It needs a
/// current context.
class Shader {
 public:
  enum Attribute { kPosition, kUv, kDetail, kColor, kStyle, kAttributeCount };

  /// Throws when the driver refuses it.
  Shader(Program kind, Shading effect, int textureSlots);
  Shader(const Shader&) = delete;
  ~Shader();

  void Use(const Rect& canvas, const std::optional<Material>& effect) const;

 private:
  unsigned program;
  int viewUniform;
  int effectUniform;
  int effectColorUniform;
};

}  // namespace pellor
