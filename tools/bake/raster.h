#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pellor::bake {

/// Pixels in rows from the top: red, green, blue and alpha in memory order, premultiplied.
struct Raster {
  Raster(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  /// The document's view box fills the raster.
  static Raster FromSvg(const std::string& svg, float viewWidth, float viewHeight, int width, int height);
  static Raster Load(const std::filesystem::path& qoi);
  void Save(const std::filesystem::path& qoi) const;

  /// Repeats the picture's edge pixels out into the border, so that filtering never picks up a neighbour.
  void Paste(const Raster& picture, int left, int top, int border);

  int width, height;
  std::vector<uint32_t> pixels;
};

}  // namespace pellor::bake
