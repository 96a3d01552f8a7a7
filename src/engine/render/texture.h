#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/tuning.h"

namespace pellor {

/// Rows from the top, four bytes a pixel: red, green, blue, alpha.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<uint8_t> bytes;
};

/// A picture that the renderer can sample. Making one costs nothing: it is decoded when prefetched or first drawn, so a
/// run that draws nothing decodes nothing. It holds no graphics object itself, and so outlives any context.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// A part of a patchwork. `paint` gives one byte a pixel, and is asked once by each renderer that draws it.
  struct Patch {
    glm::ivec2 origin{0}, size{0};
    std::function<std::vector<uint8_t>()> paint;
  };

  /// A baked picture file, whose alpha is premultiplied.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, glm::ivec2 size);
  /// Alpha premultiplied.
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
  /// A one-channel texture that starts empty and is filled in with `AddPatch`.
  static std::shared_ptr<Texture> Patchwork(glm::ivec2 size);
  /// Bytes of video memory that the live textures take once drawn.
  static size_t TotalBytes();
  /// The part of that which is resident. Past the budget the longest unused pictures give up their pixels, which are
  /// decoded again when next drawn, so a hidden screen costs no video memory that a visible one needs.
  static size_t ResidentBytes();
  static constexpr size_t kResidentBudget = tuning::kResidentTextureBytes;

  Texture(const Texture&) = delete;
  ~Texture();

  glm::ivec2 Size() const { return size; }
  /// Differs from that of any other texture made in this run, even one made where a dead one lay.
  uint64_t Serial() const { return serial; }
  /// Makes it resident, and the last to be evicted.
  void MarkUsed();
  bool IsResident() const { return place.has_value(); }
  /// Starts decoding on a worker.
  void Prefetch();
  /// Whether drawing it now would not have to wait for the decoder.
  bool Ready() const;
  /// Hands the pixels over, decoding them now if need be. A file that cannot be read is logged and comes out clear.
  Bitmap TakeBitmap();
  /// Frees pixels on a worker. Handing a large block back to the system can cost the thread that does it milliseconds,
  /// as the memory freed beside it is returned too, and a frame of the game should not pay that.
  static void Free(Bitmap bitmap);
  /// Decodes the pixels again and leaves the texture as it was, for the checks of a validating build. A patchwork, or a
  /// file that cannot be read, gives none.
  Bitmap Pixels() const;

  bool IsPatchwork() const { return !decode; }
  void AddPatch(Patch patch) { patches.push_back(std::move(patch)); }
  const std::vector<Patch>& Patches() const { return patches; }

 private:
  class Decoding;

  Texture(glm::ivec2 size, std::function<Bitmap()> decode);
  size_t Bytes() const;
  void Evict();

  glm::ivec2 size;
  uint64_t serial;
  std::function<Bitmap()> decode;
  std::shared_ptr<Decoding> decoding;
  bool taken = false;
  /// Among the resident textures.
  std::optional<std::list<Texture*>::iterator> place;
  std::vector<Patch> patches;
};

}  // namespace pellor
