#include "engine/render/validation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/frame_steps.h"
#include "engine/render/texture.h"
#include "engine/render/tuning.h"

namespace pellor {
namespace {

/// The alpha of a few textures decoded again, the last looked at last: a screen's told parts mostly lie on a few pages.
const AlphaLevels& AlphasOf(const Texture& texture) {
  static std::vector<std::pair<uint64_t, AlphaLevels>> kept;
  constexpr size_t kMostKept = 4;
  const auto found = std::ranges::find(kept, texture.Serial(), &std::pair<uint64_t, AlphaLevels>::first);
  if (found != kept.end()) {
    std::rotate(found, found + 1, kept.end());
    return kept.back().second;
  }
  if (kept.size() >= kMostKept) kept.erase(kept.begin());
  return kept.emplace_back(texture.Serial(), AlphaLevels(texture.Pixels())).second;
}

std::string Show(const Rect& rect) {
  return fmt::format("{:.1f}, {:.1f} to {:.1f}, {:.1f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace

AlphaLevels::AlphaLevels(const Bitmap& bitmap) {
  if (bitmap.bytes.empty()) return;
  Level& full = levels.emplace_back(Level{bitmap.size, {}});
  full.alpha.reserve(bitmap.bytes.size() / 4);
  for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) full.alpha.push_back(bitmap.bytes[alpha]);
  while (levels.back().size.x > 1 || levels.back().size.y > 1) {
    const Level& above = levels.back();
    Level level{glm::max(above.size / 2, 1), {}};
    level.alpha.resize(static_cast<size_t>(level.size.x) * level.size.y);
    // A level of an odd size takes in the last row or column of the one before with the row or column beside it.
    const glm::ivec2 last = level.size - 1;
    for (int y = 0; y < level.size.y; ++y) {
      for (int x = 0; x < level.size.x; ++x) {
        const glm::ivec2 from{2 * x, 2 * y};
        const glm::ivec2 to = glm::min(
            glm::ivec2(x == last.x ? above.size.x - 1 : from.x + 1, y == last.y ? above.size.y - 1 : from.y + 1),
            above.size - 1);
        uint8_t least = 255;
        for (int row = from.y; row <= to.y; ++row) {
          for (int column = from.x; column <= to.x; ++column) {
            least = std::min(least, above.alpha[static_cast<size_t>(row) * above.size.x + column]);
          }
        }
        level.alpha[static_cast<size_t>(y) * level.size.x + x] = least;
      }
    }
    levels.push_back(std::move(level));
  }
}

std::optional<AlphaLevels::Texel> AlphaLevels::SeeThrough(int index, const Rect& uv, float reach) const {
  if (index >= Count()) return std::nullopt;
  const Level& level = levels[static_cast<size_t>(index)];
  const Vec2 size(level.size);
  const glm::ivec2 from = glm::max(glm::ivec2(glm::ceil(uv.min * size - 0.5f - reach)), 0);
  const glm::ivec2 to = glm::min(glm::ivec2(glm::floor(uv.max * size - 0.5f + reach)), level.size - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      if (const uint8_t alpha = level.alpha[static_cast<size_t>(y) * level.size.x + x]; alpha != 255) {
        return Texel{{x, y}, alpha};
      }
    }
  }
  return std::nullopt;
}

int CoarsestLevel(float texelsPerPixel) {
  // The nearest level to the scale's, less the lean of half a level, with the scale put the square root of two high.
  constexpr int kMostLevels = 16;
  if (!(texelsPerPixel > 1)) return 0;
  return std::min(static_cast<int>(std::floor(std::log2(texelsPerPixel) + 0.5f)), kMostLevels);
}

void ValidateHidden(const Texture& texture, const Rect& uv, std::string_view picture, const Rect& area) {
  // A part told again frame after frame is looked at once.
  static std::set<std::tuple<uint64_t, float, float, float, float>> checked;
  if (checked.size() > 4096) checked.clear();
  if (!checked.emplace(texture.Serial(), uv.min.x, uv.min.y, uv.max.x, uv.max.y).second) return;
  const AlphaLevels& page = AlphasOf(texture);
  // Told only where its picture is shrunk `kMostSolidShrink` times at most, a part is filtered through no coarser level
  // than that reaches, and filtering within a level reads the texels whose centres lie within one of its texels of the
  // place. A coarser level's texel is made from a square of the full size's, which reaches further out of the part:
  // into the margin that the bake keeps opaque around it, and past it, were that margin too thin.
  for (int level = 0; level <= CoarsestLevel(tuning::kMostSolidShrink); ++level) {
    if (const std::optional<AlphaLevels::Texel> texel = page.SeeThrough(level, uv, 1)) {
      Invalid(fmt::format("{} tells that it hides {} of the canvas, but its texel at {}, {} of its page{} has alpha {}",
                          picture, Show(area), texel->at.x, texel->at.y,
                          level == 0 ? "" : fmt::format("'s mipmap {}", level), texel->alpha));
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
