#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/tuning.h"

namespace pellor {

class Texture;

/// Drawn with no more of its texels to a pixel of the screen than this, a sprite samples only the two finest levels of
/// its mipmaps.
inline constexpr float kCloseTexelsPerPixel = tuning::kCloseTexelsPerPixel;

struct SpriteData {
  /// The key within its atlas, or the address of a picture that stands alone.
  std::string name;
  std::shared_ptr<Texture> texture;
  /// `min` is the top left corner.
  Rect uv;
  /// In canvas units, like `slice`.
  Vec2 size{0};
  /// The borders that keep their size when the sprite is stretched.
  Insets slice;
  /// Apart, they hold every pixel that is not clear: fractions of the sprite, y up. The rest need not be drawn.
  std::vector<Rect> drawn{{{0, 0}, {1, 1}}};
  /// Where it pays, convex pieces about the centre that hold all that `drawn` holds in fewer pixels: fractions of the
  /// sprite, y up, with a triangle's last corner repeated.
  std::vector<std::array<Vec2, 4>> fan;
  /// The share of the sprite that `fan` leaves unshaded beyond what `drawn` leaves.
  float fanSaving = 0;
  /// Tighter fans, which hold all that the finest levels of its mipmaps reach: for the sprite drawn with no more than
  /// `kCloseTexelsPerPixel` of its texels to a pixel. From coarse to fine, so that one pays at whatever size it is
  /// drawn.
  struct Fan {
    std::vector<std::array<Vec2, 4>> pieces;
    /// The share of the sprite that it leaves unshaded beyond what `drawn` leaves.
    float saving = 0;
  };
  std::vector<Fan> closeFans;
  /// Its texels in its atlas.
  Vec2 texels{0};
  /// Nothing shows through any of it.
  bool opaque = false;
  /// Nothing shows through the middle of its slices, which stretches, nor as far round it as filtering reaches.
  bool opaqueCentre = false;
  /// Of a sprite that is not sliced, a large part that nothing shows through, nor as far round it as filtering
  /// reaches: a fraction of the sprite, y up. Empty if none.
  Rect solid{};
  /// Beyond that, as a round picture has, the parts that reach out of it left and right, and up and down, where nothing
  /// shows through either. Empty where none.
  std::array<Rect, 2> solidArms{};
};

/// A picture. Its texture stays loaded for as long as anyone holds it, so it cannot be released while it is drawn.
using Sprite = std::shared_ptr<const SpriteData>;

}  // namespace pellor
