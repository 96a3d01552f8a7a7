#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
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
  /// What the quads of the last draw were made from: the same again makes the same quads.
  struct MeshKey {
    Rect rect;
    PictureMode mode = PictureMode::Stretch;
    FillFrom fillFrom = FillFrom::Left;
    float amount = 0;
    bool trimmed = false;
    bool upright = false;
    /// The fan drawn by, of the sprite's; or none.
    const std::array<Vec2, 4>* fan = nullptr;
    /// Whether the middle of a sliced sprite is drawn as opaque.
    bool solidMiddle = false;
    /// Where a whole sprite lets nothing show through.
    Rect solidPart{};

    bool operator==(const MeshKey&) const = default;
  };

  /// What the key is worked out from, but for the sprite: where all is as it was, so is the key.
  struct MeshInputs {
    Rect rect;
    /// How the node's space is turned and scaled on the canvas, and how far a unit of the canvas is on the screen.
    Vec2 x{0}, y{0};
    float pixelsPerUnit = 0;
    float fillAmount = 0;
    PictureMode mode = PictureMode::Stretch;
    FillFrom fillFrom = FillFrom::Left;
    Shading shading = Shading::Plain;

    bool operator==(const MeshInputs&) const = default;
  };

  /// The quads in the node's space, made again only when what they are made from changes.
  const std::vector<Quad>& MakeMesh(const Placement& placement);

  Scope loading;
  /// Weak, so that it keeps no picture alive, and compared by owner, so that a new sprite never passes for an old one.
  std::weak_ptr<const SpriteData> meshSprite;
  std::optional<MeshKey> meshKey;
  MeshInputs meshInputs;
  std::vector<Quad> mesh;
  /// The last of the mesh's quads, which nothing behind shows through: the middle of a sliced sprite whose middle is
  /// opaque.
  size_t solidQuads = 0;
  /// Where the mesh lets nothing behind it show through, beyond its opaque quads, in the node's space: the largest such
  /// part, and those that reach out of it.
  Rect hiding{};
  std::array<Rect, 2> hidingArms{};
  /// Where the mesh was last drawn, and its opaque quads.
  DrawList::Memo drawn, drawnSolid;
};

}  // namespace pellor
