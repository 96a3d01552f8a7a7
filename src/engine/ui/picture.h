#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/graphic.h"

namespace pellor {

/// How a sprite meets a rectangle of another shape.
enum class PictureMode {
  /// Sliced when the sprite has borders.
  Stretch,
  /// As big as fits, keeping its proportions.
  Fit,
  /// Fills the rectangle, keeping its proportions and losing the rest.
  Cover,
  /// Repeats at its native size.
  Tile,
};

/// Where a partly filled picture grows from. `Radial` runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

/// Draws a sprite in its node's rectangle; with `solid` and no sprite, plain colour.
class Picture : public Graphic {
 public:
  /// Loads at once, and drops a load still under way.
  void SetSprite(std::string_view address);
  /// Keeps the old sprite until the new one arrives. A later call supersedes this one.
  void SetSpriteAsync(std::string address);
  void SetNativeSize();

  void Draw(DrawList& list, const Placement& placement) override;

  Sprite sprite;
  bool solid = false;
  PictureMode mode = PictureMode::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  float fillAmount = 1;
  Material material;
  /// Runs on the quads, in the node's space, before each draw.
  std::function<void(std::vector<Quad>&)> modifyMesh;

 protected:
  void Bind(Binder& bind) override;

 private:
  Scope loading;
};

}  // namespace pellor
