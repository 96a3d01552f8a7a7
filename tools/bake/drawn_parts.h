#pragma once

#include <array>
#include <vector>

#include "bake/raster.h"
#include "engine/render/tuning.h"

namespace pellor::bake {

/// Where a picture holds colour, so that the game shades none of its clear rest.
struct DrawnParts {
  /// Rectangles as left, top, width and height in the picture's pixels, apart and together holding every pixel that
  /// is not clear, with a margin that the filtering of its mipmaps may reach. Empty for a picture that is all clear.
  std::vector<std::array<int, 4>> parts;
  /// Whether no pixel lets anything behind it show through.
  bool opaque = false;
  /// For a picture whose colour lies round its centre, a fan of convex polygons of three or four corners about the
  /// centre, as x and y pairs in its pixels, that holds all the rectangles hold in clearly fewer pixels. They stay
  /// within the picture, so that none reaches a neighbour in its atlas. Empty where the rectangles do as well.
  std::vector<std::vector<std::array<double, 2>>> fan;
  /// The same with the margin of the two finest levels of mipmaps alone, for the picture drawn close: tighter about
  /// colour that lies in spokes, as rays do. From coarse to fine, each for a quad worth fewer of the picture's pixels,
  /// as it is where the picture is drawn larger. None where they would save little over the rectangles and the fan.
  std::vector<std::vector<std::vector<std::array<double, 2>>>> closeFans;

  bool Whole(const Raster& raster) const {
    return parts.size() == 1 && parts[0] == std::array<int, 4>{0, 0, raster.width, raster.height};
  }
};

/// How far the two finest levels of mipmaps reach past a pixel with colour. The game samples no others where it draws a
/// picture close.
inline constexpr int kCloseMargin = tuning::kCloseReach;

/// The largest rectangle of the picture, as left, top, width and height in its pixels, whose pixels let nothing behind
/// them show through, nor any within `margin` of them, which its mipmaps' filtering may reach. All zero if none.
std::array<int, 4> FindSolidPart(const Raster& raster, int margin = tuning::kMipmapReach);
/// Beyond that part, as round pictures have, the rectangles that reach out of it left and right, and up and down, and
/// are solid as it is: of those, the one that adds most each way, where it adds an eighth of the part or more.
std::vector<std::array<int, 4>> FindSolidArms(const Raster& raster, const std::array<int, 4>& part,
                                              int margin = tuning::kMipmapReach);

/// Works on cells of `cell` pixels, and takes larger cells until `mostParts` are enough.
DrawnParts FindDrawnParts(const Raster& raster, int cell = tuning::kDrawnPartsCell, int margin = tuning::kMipmapReach,
                          size_t mostParts = tuning::kMostDrawnParts);

}  // namespace pellor::bake
