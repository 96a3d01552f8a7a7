/*
 * Decodes a picture file into rows of RGBA bytes and saves such bytes as PNG, through SDL surfaces
 * that free themselves, with a failure at either end thrown along with SDL's own error text.
 */
#include "engine/render/picture_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace pellor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Left to itself the library starts its codecs on first use, which two threads must not do at once.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& file) {
  throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, file.string(), SDL_GetError()));
}

}  // namespace

Bitmap ReadPicture(const std::filesystem::path& file) {
  StartCodecs();
  Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
  // The new surface is made before `reset` frees the old one. A failed conversion leaves null, as
  // a failed load does, so the one check below covers both.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) Fail("read", file);
  const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
  return {{surface->w, surface->h}, {bytes, bytes + static_cast<size_t>(surface->pitch) * surface->h}};
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  StartCodecs();
  // The surface borrows the bitmap's bytes, and freeing it leaves them alone. The cast only suits
  // SDL's signature, since saving reads them.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.bytes.data()), bitmap.size.x, bitmap.size.y, 32,
                                         bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

}  // namespace pellor
