#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace pellor {

// What pictures and hiding promise the draw list, checked where the build validates (`kValidate`): each stops the
// program through `Invalid` with what broke the promise.

/// A picture's alpha at its full size and at each level of its mipmaps. Each texel of a level holds the least alpha of
/// the texels of the level before that it is made from: it lets nothing behind it show through only where none of them
/// does, whatever weights the graphics driver makes it with.
class AlphaLevels {
 public:
  AlphaLevels() = default;
  explicit AlphaLevels(const Bitmap& bitmap);
  bool Empty() const { return levels.empty(); }
  struct Texel {
    glm::ivec2 at{0};
    uint8_t alpha = 0;
  };
  /// A texel of the level (0 at full size) that lets something show through, among those whose centres lie within
  /// `reach` of that level's texels of `uv`; none if there is none.
  std::optional<Texel> SeeThrough(int level, const Rect& uv, float reach) const;
  int Count() const { return static_cast<int>(levels.size()); }

 private:
  struct Level {
    glm::ivec2 size{0};
    std::vector<uint8_t> alpha;
  };
  std::vector<Level> levels;
};

/// The coarsest level of mipmaps that filtering reads for a picture drawn with at most this many of its texels across a
/// pixel of the screen. The shaders lean half a level to the sharper and filter within the nearest level; this allows
/// for a driver that puts the scale up to the square root of two too high.
int CoarsestLevel(float texelsPerPixel);

/// Checks that every texel of the texture that filtering reads within `uv`, at its full size and at each level of its
/// mipmaps that a told part may be drawn through, lets nothing behind it show through: for a part that a picture tells
/// the list it hides, `area` on the canvas. `picture` names it.
void ValidateHidden(const Texture& texture, const Rect& uv, std::string_view picture, const Rect& area);

/// Checks that a quad that hiding cut, and did not fold, shows only what the quad as it was made showed at the same
/// places: each corner's uv lies within the made quad's uv, where the made quad had it at that corner's place.
void ValidateCut(std::span<const DrawList::Vertex, 4> made, std::span<const DrawList::Vertex, 4> cut);

}  // namespace pellor
