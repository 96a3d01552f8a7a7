#include "engine/render/validation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/frame_steps.h"
#include "engine/render/texture.h"

namespace pellor {
namespace {

/// The alpha of a few textures decoded again, the last looked at last: a screen's told parts mostly lie on a few pages.
struct Alphas {
  uint64_t serial = 0;
  glm::ivec2 size{0};
  std::vector<uint8_t> alpha;
};

const Alphas& AlphasOf(const Texture& texture) {
  static std::vector<Alphas> kept;
  constexpr size_t kMostKept = 4;
  const auto found = std::ranges::find(kept, texture.Serial(), &Alphas::serial);
  if (found != kept.end()) {
    std::rotate(found, found + 1, kept.end());
    return kept.back();
  }
  if (kept.size() >= kMostKept) kept.erase(kept.begin());
  Alphas& alphas = kept.emplace_back();
  alphas.serial = texture.Serial();
  const Bitmap bitmap = texture.Pixels();
  alphas.size = bitmap.size;
  alphas.alpha.reserve(bitmap.bytes.size() / 4);
  for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) alphas.alpha.push_back(bitmap.bytes[alpha]);
  return alphas;
}

std::string Show(const Rect& rect) {
  return fmt::format("{:.1f}, {:.1f} to {:.1f}, {:.1f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace

void ValidateHidden(const Texture& texture, const Rect& uv, std::string_view picture, const Rect& area) {
  // A part told again frame after frame is looked at once.
  static std::set<std::tuple<uint64_t, float, float, float, float>> checked;
  if (checked.size() > 4096) checked.clear();
  if (!checked.emplace(texture.Serial(), uv.min.x, uv.min.y, uv.max.x, uv.max.y).second) return;
  const Alphas& page = AlphasOf(texture);
  if (page.alpha.empty()) return;
  const Vec2 size(page.size);
  // Filtering at a place reads the texels whose centres lie within one texel of it.
  const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(uv.min * size - 0.5f)), 0);
  const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(uv.max * size - 0.5f)), page.size - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      if (const uint8_t alpha = page.alpha[static_cast<size_t>(y) * page.size.x + x]; alpha != 255) {
        Invalid(fmt::format("{} tells that it hides {} of the canvas, but its texel at {}, {} of its page has alpha {}",
                            picture, Show(area), x, y, alpha));
      }
    }
  }
}

void ValidateCut(std::span<const DrawList::Vertex, 4> made, std::span<const DrawList::Vertex, 4> cut) {
  Rect bounds{made[0].position, made[0].position};
  for (const DrawList::Vertex& corner : made) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  // The uv of the made quad's corners, by whether each lies at the right and at the top.
  std::array<std::array<Vec2, 2>, 2> uv{};
  for (const DrawList::Vertex& corner : made) {
    const bool right = corner.position.x == bounds.max.x, top = corner.position.y == bounds.max.y;
    if ((!right && corner.position.x != bounds.min.x) || (!top && corner.position.y != bounds.min.y)) {
      Invalid(fmt::format("hiding cut a quad that is not upright, at {} of the canvas", Show(bounds)));
    }
    uv[right][top] = corner.uv;
  }
  const Vec2 size = glm::max(bounds.Size(), Vec2(1e-6f));
  for (const DrawList::Vertex& corner : cut) {
    const Vec2 along = (corner.position - bounds.min) / size;
    const Vec2 shown = glm::mix(glm::mix(uv[0][0], uv[1][0], along.x), glm::mix(uv[0][1], uv[1][1], along.x), along.y);
    const bool within =
        glm::all(glm::greaterThanEqual(along, Vec2(-1e-5f))) && glm::all(glm::lessThanEqual(along, Vec2(1 + 1e-5f)));
    if (!within || glm::any(glm::greaterThan(glm::abs(corner.uv - shown), Vec2(1e-5f)))) {
      Invalid(
          fmt::format("hiding cut a quad made over {} of the canvas to show uv {:.5f}, {:.5f} at {:.1f}, {:.1f}, "
                      "where it was made to show {:.5f}, {:.5f}",
                      Show(bounds), corner.uv.x, corner.uv.y, corner.position.x, corner.position.y, shown.x, shown.y));
    }
  }
}

}  // namespace pellor
