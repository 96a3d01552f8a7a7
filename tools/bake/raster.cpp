/*
 * Turns SVG text into pixels with librsvg and cairo, reads and writes them as QOI files, and
 * copies one picture into another with its edges repeated around it. A pixel is one 32-bit value
 * with red in its lowest byte, and rows follow each other without gaps, which lets cairo and QOI
 * work on the same memory.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace pellor::bake {
namespace {

constexpr int kChannels = 4;

template <class T, class Free>
auto Owning(T* pointer, Free free) {
  return std::unique_ptr<T, Free>(pointer, free);
}

// The exception copies the message before the error is freed at the end of the statement.
[[noreturn]] void Throw(GError* error) { throw std::runtime_error(Owning(error, &g_error_free)->message); }

}  // namespace

Raster Raster::FromSvg(const std::string& svg, float viewWidth, float viewHeight, int width, int height) {
  GError* error = nullptr;
  const auto handle = Owning(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                             &g_object_unref);
  if (!handle) Throw(error);

  Raster raster(width, height);
  // Cairo draws straight into the raster's own memory and does not own it, so the raster must
  // outlive the surface.
  const auto surface =
      Owning(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                                 CAIRO_FORMAT_ARGB32, width, height, width * kChannels),
             &cairo_surface_destroy);
  const auto canvas = Owning(cairo_create(surface.get()), &cairo_destroy);
  cairo_scale(canvas.get(), width / double{viewWidth}, height / double{viewHeight});
  const RsvgRectangle viewport{0, 0, viewWidth, viewHeight};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) Throw(error);
  // Drawing must be flushed before the pixels are touched directly. The swap turns 0xAARRGGBB into
  // 0xAABBGGRR and leaves colours multiplied by their alpha, as cairo made them.
  cairo_surface_flush(surface.get());

  // Cairo keeps blue first.
  for (uint32_t& pixel : raster.pixels) pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
  return raster;
}

Raster Raster::Load(const std::filesystem::path& qoi) {
  qoi_desc format{};
  // Asks for four channels whatever the file holds, so that the copy below finds four bytes for
  // each pixel.
  const auto bytes = Owning(qoi_read(qoi.c_str(), &format, kChannels), &std::free);
  if (!bytes) throw std::runtime_error("cannot read " + qoi.string());
  Raster raster(static_cast<int>(format.width), static_cast<int>(format.height));
  std::memcpy(raster.pixels.data(), bytes.get(), raster.pixels.size() * kChannels);
  return raster;
}

void Raster::Save(const std::filesystem::path& qoi) const {
  const qoi_desc format{static_cast<unsigned>(width), static_cast<unsigned>(height), kChannels, QOI_SRGB};
  if (!qoi_write(qoi.c_str(), pixels.data(), &format)) throw std::runtime_error("cannot write " + qoi.string());
}

void Raster::Paste(const Raster& picture, int left, int top, int border) {
  // Clamping repeats the edge pixels: a picture 3 wide with a border of 2 reads columns 0, 0, 0,
  // 1, 2, 2, 2. The caller must leave room for the border on all sides, as FillPage does.
  for (int y = -border; y < picture.height + border; ++y) {
    const uint32_t* row = &picture.pixels[std::clamp(y, 0, picture.height - 1) * picture.width];
    for (int x = -border; x < picture.width + border; ++x) {
      pixels[(top + y) * width + left + x] = row[std::clamp(x, 0, picture.width - 1)];
    }
  }
}

}  // namespace pellor::bake
