#include "engine/ui/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/layout/binder.h"
#include "engine/render/frame_steps.h"
#include "engine/render/tuning.h"
#include "engine/render/validation.h"
#include "engine/scene/screen.h"

namespace pellor {

PELLOR_COMPONENT(Picture);

namespace {

constexpr int kMostTiles = 2000;
using tuning::kMostTurnedPieces;

/// Fractions of a sprite, y up.
constexpr Rect kWhole{{0, 0}, {1, 1}};

/// Collects the pieces of a picture, each cut to the part of it that is filled.
class Mesh {
 public:
  Mesh(std::vector<Quad>& quads, const Rect& uv, const Rect& visible, std::span<const Rect> drawn)
      : quads(quads), uv(uv), visible(visible), drawn(drawn) {}

  /// Only where the part of the sprite holds colour.
  void Add(const Rect& area, const Rect& part) {
    if (drawn.size() == 1 && drawn[0] == kWhole) return AddWhole(area, part);
    // Exact at both ends, so that a side left whole meets its neighbour's without a crack or an overlap.
    const auto place = [&](Vec2 at) {
      const Vec2 fraction = (at - part.min) / part.Size();
      return area.min * (1.0f - fraction) + area.max * fraction;
    };
    for (const Rect& colour : drawn) {
      const Rect kept = part.Intersect(colour);
      if (!kept.Empty()) AddWhole({place(kept.min), place(kept.max)}, kept);
    }
  }

  void AddWhole(const Rect& area, const Rect& part) {
    const Rect cut = area.Intersect(visible);
    if (cut.Empty()) return;
    const Vec2 low = Uv(part.At((cut.min - area.min) / area.Size()));
    const Vec2 high = Uv(part.At((cut.max - area.min) / area.Size()));
    quads.push_back(MakeQuad(cut, {{low.x, high.y}, {high.x, low.y}}));
  }

  /// Pieces about the sprite's centre, for a sprite seen whole.
  void AddFan(const Rect& area, std::span<const std::array<Vec2, 4>> fan) {
    for (const std::array<Vec2, 4>& piece : fan) {
      Quad& quad = quads.emplace_back();
      for (size_t corner = 0; corner < quad.size(); ++corner)
        quad[corner] = {area.At(piece[corner]), Uv(piece[corner])};
    }
  }

  /// The middle comes last; gives how many quads it took.
  size_t AddSliced(const Rect& area, const SpriteData& sprite) {
    const auto [at, part] = Slices(area, sprite);
    const auto add = [&](size_t x, size_t y) {
      Add({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, {{part[x].x, part[y].y}, {part[x + 1].x, part[y + 1].y}});
    };
    for (size_t y = 0; y < 3; ++y) {
      for (size_t x = 0; x < 3; ++x) {
        if (x != 1 || y != 1) add(x, y);
      }
    }
    const size_t before = quads.size();
    add(1, 1);
    return quads.size() - before;
  }

  /// Where a sliced sprite's borders meet its middle, from corner to corner: in the area, and as fractions of it.
  static std::pair<std::array<Vec2, 4>, std::array<Vec2, 4>> Slices(const Rect& area, const SpriteData& sprite) {
    // Borders that do not fit shrink together, so that round ends stay round.
    const Vec2 room = area.Size() / glm::max(sprite.slice.Total(), 1e-3f);
    const float shrink = std::min({room.x, room.y, 1.0f});
    const Vec2 low{sprite.slice.left, sprite.slice.bottom}, high{sprite.slice.right, sprite.slice.top};
    return {{area.min, area.min + low * shrink, area.max - high * shrink, area.max},
            {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)}};
  }

  void AddTiled(const Rect& area, Vec2 tile) {
    for (float y = area.max.y; y > area.min.y; y -= tile.y) {
      for (float x = area.min.x; x < area.max.x && quads.size() < kMostTiles; x += tile.x) {
        Add({{x, y - tile.y}, {x + tile.x, y}}, kWhole);
      }
    }
  }

  /// A fan of wedges, none wider than an eighth so that none cuts a corner.
  void AddRadial(const Rect& area, float amount) {
    const auto vertex = [&](Vec2 fraction) { return MeshVertex{area.At(fraction), Uv(fraction)}; };
    const auto rim = [&](float turn) {
      const Vec2 direction = Direction(90 - 360 * turn);
      return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float turn = 0; turn < amount; turn += 0.125f) {
      const MeshVertex end = rim(std::min(turn + 0.125f, amount));
      quads.push_back({vertex(Vec2(0.5f)), rim(turn), end, end});
    }
  }

 private:
  Vec2 Uv(Vec2 fraction) const { return uv.At({fraction.x, 1 - fraction.y}); }

  std::vector<Quad>& quads;
  Rect uv;
  Rect visible;
  std::span<const Rect> drawn;
};

Rect Proportioned(const Rect& rect, Vec2 size, PictureMode mode) {
  if (mode != PictureMode::Fit && mode != PictureMode::Cover) return rect;
  const Vec2 ratio = rect.Size() / size;
  const Vec2 half = size * 0.5f * (mode == PictureMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
  return {rect.Center() - half, rect.Center() + half};
}

/// The parts cut along every side of every other, so that neighbours share whole sides. Turned, a corner of one part
/// that lies on another's side would not stay exactly on it, and leave a pixel there drawn twice or not at all.
void CutToMeet(std::span<const Rect> parts, std::vector<Rect>& pieces) {
  // Kept from call to call, so that a frame allocates nothing.
  static std::vector<float> columns, rows;
  columns.clear();
  rows.clear();
  for (const Rect& part : parts) {
    columns.insert(columns.end(), {part.min.x, part.max.x});
    rows.insert(rows.end(), {part.min.y, part.max.y});
  }
  for (std::vector<float>* lines : {&columns, &rows}) {
    std::ranges::sort(*lines);
    lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
  }
  pieces.clear();
  for (size_t row = 0; row + 1 < rows.size(); ++row) {
    for (size_t column = 0; column + 1 < columns.size(); ++column) {
      const Rect piece{{columns[column], rows[row]}, {columns[column + 1], rows[row + 1]}};
      const auto holds = [&](const Rect& part) {
        return part.min.x <= piece.min.x && part.min.y <= piece.min.y && part.max.x >= piece.max.x &&
               part.max.y >= piece.max.y;
      };
      if (std::ranges::any_of(parts, holds)) pieces.push_back(piece);
    }
  }
  if (pieces.size() > kMostTurnedPieces) pieces = {{{columns.front(), rows.front()}, {columns.back(), rows.back()}}};
}

/// Whether it takes upright rectangles to upright rectangles.
bool Upright(const Affine& transform) {
  return (transform.x.y == 0 && transform.y.x == 0) || (transform.x.x == 0 && transform.y.y == 0);
}

Rect FilledPart(const Rect& rect, FillFrom from, float amount) {
  switch (from) {
    case FillFrom::Left: return {rect.min, rect.At({amount, 1})};
    case FillFrom::Right: return {rect.At({1 - amount, 0}), rect.max};
    case FillFrom::Bottom: return {rect.min, rect.At({1, amount})};
    case FillFrom::Top: return {rect.At({0, 1 - amount}), rect.max};
    case FillFrom::Radial: break;
  }
  return rect;
}

/// The fan to draw the sprite by, if any pays for the quads it adds with the pixels it saves: the one that pays best,
/// of the tight ones where the sprite is drawn close enough for only the finest levels of its mipmaps to be sampled
/// and the one for any size. Most pictures have a fan that pays at no size they are drawn at, and are let go first.
std::span<const std::array<Vec2, 4>> FanFor(const SpriteData& sprite, const Rect& area, const Affine& toCanvas) {
  const float drawn =
      area.Size().x * area.Size().y * std::abs(toCanvas.x.x * toCanvas.y.y - toCanvas.x.y * toCanvas.y.x);
  std::span<const std::array<Vec2, 4>> best;
  float most = 0;
  const auto weigh = [&](std::span<const std::array<Vec2, 4>> fan, float saving) {
    if (fan.empty()) return;
    const float gain = saving * drawn - tuning::kQuadCostPixels *
                                            (static_cast<float>(fan.size()) - static_cast<float>(sprite.drawn.size()));
    if (gain > most) best = fan, most = gain;
  };
  if (!sprite.closeFans.empty()) {
    const Vec2 pixels = area.Size() * Vec2(glm::length(toCanvas.x), glm::length(toCanvas.y)) * Screen::PixelsPerUnit();
    if (sprite.texels.x <= pixels.x * kCloseTexelsPerPixel && sprite.texels.y <= pixels.y * kCloseTexelsPerPixel) {
      for (const SpriteData::Fan& fan : sprite.closeFans) weigh(fan.pieces, fan.saving);
    }
  }
  weigh(sprite.fan, sprite.fanSaving);
  return best;
}

}  // namespace

void Picture::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND(sprite, solid, mode, fillFrom, fillAmount, material.shading);
  if (!bind.Has("size")) SetNativeSize();
}

void Picture::SetSprite(std::string_view address) {
  loading.Cancel();
  sprite = Assets::LoadSprite(address);
}

void Picture::SetSpriteAsync(std::string address) {
  loading.Cancel();
  Assets::LoadSpriteAsync(loading, std::move(address), [this](Sprite loaded) {
    if (loaded) sprite = std::move(loaded);
  });
}

void Picture::SetNativeSize() {
  for (const int axis : {0, 1}) {
    if (sprite && node->anchorMin[axis] == node->anchorMax[axis]) node->sizeDelta[axis] = sprite->size[axis];
  }
}

const std::vector<Quad>& Picture::MakeMesh(const Placement& placement) {
  // Only a close fan depends on the size of the screen.
  const MeshInputs inputs{
      .rect = placement.rect,
      .x = placement.toCanvas.x,
      .y = placement.toCanvas.y,
      .pixelsPerUnit = sprite && (!sprite->closeFans.empty() || sprite->opaqueCentre || !sprite->solid.Empty())
                           ? Screen::PixelsPerUnit()
                           : 0,
      .fillAmount = fillAmount,
      .mode = mode,
      .fillFrom = fillFrom,
      .shading = material.shading};
  // A mesh effect may change the quads at any draw.
  const bool reusable = !modifyMesh && meshKey && !meshSprite.owner_before(sprite) && !sprite.owner_before(meshSprite);
  if (reusable && meshInputs == inputs) return mesh;
  meshInputs = inputs;
  const Rect area = sprite ? Proportioned(placement.rect, sprite->size, mode) : placement.rect;
  const float amount = Clamp01(fillAmount);
  // An effect spans the picture's whole rectangle, and a mesh effect takes the quads as they come.
  const bool trimmed = sprite && !modifyMesh && TraitsOf(material.shading).trims;
  const bool radial = fillFrom == FillFrom::Radial && amount < 1;
  const bool tiled = sprite && mode == PictureMode::Tile;
  const bool sliced = sprite && mode == PictureMode::Stretch && sprite->slice != Insets();
  const auto fan = !radial && !tiled && !sliced && trimmed && amount >= 1 && area.Intersect(placement.rect) == area
                       ? FanFor(*sprite, area, placement.toCanvas)
                       : std::span<const std::array<Vec2, 4>>{};
  // A mesh effect may move the middle's quads off what they show; and shrunk past `kMostSolidShrink`, filtering may
  // reach past where the bake looked for see-through pixels.
  bool solidMiddle = sliced && sprite->opaqueCentre && !modifyMesh;
  if (solidMiddle) {
    const auto [at, part] = Mesh::Slices(area, *sprite);
    const Vec2 pixels = (at[2] - at[1]) * Vec2(glm::length(placement.toCanvas.x), glm::length(placement.toCanvas.y)) *
                        Screen::PixelsPerUnit();
    solidMiddle = glm::all(glm::lessThanEqual(sprite->texels * (part[2] - part[1]), pixels * tuning::kMostSolidShrink));
  }
  // The part of a whole sprite that nothing shows through, where it is drawn upright and plain or greyed.
  Rect solidPart{};
  std::array<Rect, 2> solidArms{};
  if (sprite && !sliced && !tiled && !radial && !sprite->solid.Empty() && !modifyMesh && Upright(placement.toCanvas) &&
      TraitsOf(material.shading).hides) {
    const Rect part{area.At(sprite->solid.min), area.At(sprite->solid.max)};
    const Vec2 pixels = part.Size() * Vec2(glm::length(placement.toCanvas.x), glm::length(placement.toCanvas.y)) *
                        Screen::PixelsPerUnit();
    // One smaller than the least occluder would hide too little to pay for telling it, frame after frame.
    const glm::ivec2 screen = Screen::PixelSize();
    const bool large = pixels.x * pixels.y >= tuning::kLeastOccluder * static_cast<float>(screen.x * screen.y);
    if (large &&
        glm::all(glm::lessThanEqual(sprite->texels * sprite->solid.Size(), pixels * tuning::kMostSolidShrink))) {
      solidPart = part.Intersect(FilledPart(area.Intersect(placement.rect), fillFrom, amount));
    }
    // So do the parts that reach out of it, as a round picture has.
    for (size_t arm = 0; arm < solidArms.size() && !solidPart.Empty(); ++arm) {
      if (const Rect& fraction = sprite->solidArms[arm]; !fraction.Empty()) {
        solidArms[arm] = Rect{area.At(fraction.min), area.At(fraction.max)}.Intersect(
            FilledPart(area.Intersect(placement.rect), fillFrom, amount));
      }
    }
  }
  const MeshKey key{.rect = placement.rect,
                    .mode = mode,
                    .fillFrom = fillFrom,
                    .amount = amount,
                    .trimmed = trimmed,
                    .upright = trimmed && Upright(placement.toCanvas),
                    .fan = fan.data(),
                    .solidMiddle = solidMiddle,
                    .solidPart = solidPart};
  if (reusable && meshKey == key) return mesh;
  mesh.clear();
  solidQuads = 0;
  hiding = solidPart;
  hidingArms = solidArms;
  drawn.Forget();
  drawnSolid.Forget();
  std::span<const Rect> drawn(&kWhole, 1);
  static std::vector<Rect> turnedPieces;
  if (key.upright) {
    drawn = sprite->drawn;
  } else if (trimmed) {
    CutToMeet(sprite->drawn, turnedPieces);
    drawn = turnedPieces;
  }
  Mesh quads(mesh, sprite ? sprite->uv : kWhole, FilledPart(area.Intersect(placement.rect), fillFrom, amount), drawn);
  if (radial) {
    quads.AddRadial(area, amount);
  } else if (tiled) {
    quads.AddTiled(area, sprite->size);
  } else if (sliced) {
    const size_t middle = quads.AddSliced(area, *sprite);
    if (key.solidMiddle) solidQuads = middle;
  } else if (!fan.empty()) {
    quads.AddFan(area, fan);
  } else {
    quads.Add(area, kWhole);
  }
  Invoke(modifyMesh, mesh);
  if (modifyMesh) {
    meshKey.reset();
  } else {
    meshKey = key;
    meshSprite = sprite;
  }
  return mesh;
}

void Picture::Draw(DrawList& list, const Placement& placement) {
  if ((!sprite && !solid) || color.a <= 0) return;
  const std::span<const Quad> quads = MakeMesh(placement);
  Texture* texture = sprite ? sprite->texture.get() : nullptr;
  const Color tint = WithAlpha(color, color.a * placement.alpha);
  // The opaque middle of a frame is added apart, so that the list knows what it hides.
  const size_t apart = quads.size() - solidQuads;
  list.Add(texture, quads.first(apart), placement.toCanvas, tint, material, !sprite || sprite->opaque, &drawn);
  if (solidQuads > 0) list.Add(texture, quads.subspan(apart), placement.toCanvas, tint, material, true, &drawnSolid);
  if (hiding.Empty()) return;
  const auto hide = [&](const Rect& part, bool beyond) {
    const Vec2 one = placement.toCanvas.Apply(part.min), other = placement.toCanvas.Apply(part.max);
    const Rect told{glm::min(one, other), glm::max(one, other)};
    // Checked at any alpha, for what it tells is of the sprite's texels.
    if (kValidate && sprite->texture) {
      const Rect area = Proportioned(placement.rect, sprite->size, mode);
      const Vec2 low = (part.min - area.min) / area.Size(), high = (part.max - area.min) / area.Size();
      const Rect uv{sprite->uv.At({low.x, 1 - high.y}), sprite->uv.At({high.x, 1 - low.y})};
      ValidateHidden(*sprite->texture, uv, fmt::format("the picture {}", sprite->name), told);
    }
    list.Hide(told, beyond);
  };
  hide(hiding, false);
  for (const Rect& arm : hidingArms) {
    if (!arm.Empty()) hide(arm, true);
  }
}

}  // namespace pellor
