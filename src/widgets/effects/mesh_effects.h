#pragma once

#include <vector>

#include "engine/ui/picture.h"

/// Components that reshape how the picture on their node is drawn.
namespace pellor {

class MeshEffect : public Component {
 protected:
  void Bind(Binder& bind) override;
  virtual void Modify(std::vector<Quad>& quads) const = 0;

  Ref<Picture> picture;
};

/// Colours each quad with a gradient, cutting it into a band between each two keys.
class UIImageGradient : public MeshEffect {
 public:
  std::vector<Color> gradientColor{kWhite, kWhite};
  /// From 0 to 1, one for each colour; evenly spaced when the layout gives none.
  std::vector<float> gradientTime{0, 1};
  /// Bottom to top, or else left to right.
  bool isVertical = true;
  bool isMultiplyTextColor = false;

 private:
  void Bind(Binder& bind) override;
  void Modify(std::vector<Quad>& quads) const override;
};

enum class GhostType { Double, Quad };

/// Draws the sprite in the left half or the top left quarter and mirror images in the rest, at the size that takes.
class ImageGhostExtension : public MeshEffect {
 public:
  void SetGhostType(GhostType type);

 private:
  void Bind(Binder& bind) override;
  void Modify(std::vector<Quad>& quads) const override;

  GhostType ghostType = GhostType::Double;
};

}  // namespace pellor
