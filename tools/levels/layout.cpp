/*
 * Builds a layout from the bottom up, in cells around the middle of the outline, and turns it into
 * grid cells at the very end. The family's rows become the bottom layer; further layers are
 * shifted against it, cut to what has support and thinned by a relief until the wanted count is
 * used up. Piles are sketched first, because their tiles come out of the same count. The random
 * draws follow a fixed order, so reordering them changes the layout that a seed gives.
 */
#include "levels/layout.h"

#include <algorithm>
#include <set>

#include "board/rules/geometry.h"

namespace pellor {
namespace {

constexpr int kMostLayers = 10;
constexpr int kQuartersOfTile = 4;

/// In cells from the middle of the outline, y down.
struct Point {
  int x, y;

  auto operator<=>(const Point&) const = default;
};
using Layer = std::vector<Point>;

/// The ground under a layer, in quarters of a tile.
class Footprint {
 public:
  explicit Footprint(const Layer& layer) {
    for (Point tile : layer) {
      for (Point quarter : QuartersOf(tile)) quarters.insert(quarter);
    }
  }

  int QuartersUnder(Point tile) const {
    return static_cast<int>(std::ranges::count_if(QuartersOf(tile), [&](Point at) { return quarters.contains(at); }));
  }

 private:
  // A tile is two cells wide and high, and its point is the lower right one: a tile at (2, 0)
  // covers x 1 and 2, its neighbour at (0, 0) covers -1 and 0.
  static std::array<Point, kQuartersOfTile> QuartersOf(Point tile) {
    return {{tile, {tile.x - 1, tile.y}, {tile.x, tile.y - 1}, {tile.x - 1, tile.y - 1}}};
  }

  std::set<Point> quarters;
};

/// How each layer is shifted against the bottom one, in turn.
const std::vector<std::vector<Point>> kWeaves{
    {{1, 1}, {0, 0}},
    {{1, 1}, {0, 0}},
    {{0, 1}, {0, 0}},
    {{1, 0}, {0, 0}},
    {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
    {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
    {{1, 1}, {0, 1}, {0, 0}},
};

/// Where the upper layers gather: the lower a tile's value, the higher the stack rises there. Takes distances from the
/// middle, so every relief is symmetric.
using Relief = int (*)(int across, int down);
constexpr std::array<Relief, 8> kReliefs{
    [](int across, int down) { return across + down; },
    [](int across, int down) { return across * across + down * down; },
    [](int across, int down) { return std::max(across, down); },
    [](int across, int down) { return std::min(across, down); },
    [](int across, int down) { return std::abs(across - down); },
    [](int across, int down) { return std::abs(across - 4) + down; },
    [](int across, int down) { return std::abs(across + down - 5); },
    [](int across, int down) { return std::abs(across - 3) + std::abs(down - 3); },
};

struct Pile {
  Point at;
  TileMoveDirectionType direction;
};

Layer Outline(const Family& family) {
  Layer layer;
  const int height = static_cast<int>(family.rows.size()), width = static_cast<int>(family.rows[0].size());
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Neighbours are two cells apart, which leaves room for half-tile shifts, and rows are
      // centred on 0: a width of 3 gives x -2, 0, 2 and a width of 4 gives -3, -1, 1, 3.
      if (family.rows[row][column] == '#') layer.push_back({2 * column - width + 1, 2 * row - height + 1});
    }
  }
  return layer;
}

/// Every tile of the bottom layer's grid, shifted, that lies within the outline and rests on the layer beneath.
Layer Weave(const std::vector<Layer>& stack, Point shift) {
  const Footprint outline(stack.front()), beneath(stack.back());
  Layer layer;
  for (Point base : stack.front()) {
    const Point tile{base.x + shift.x, base.y + shift.y};
    // Dropping what sticks out also keeps a shifted layer symmetric: x -2, 0, 2 shifted by 1 gives
    // -1, 1, 3, and the tile at 3 is half outside.
    if (outline.QuartersUnder(tile) == kQuartersOfTile && beneath.QuartersUnder(tile) > 0) layer.push_back(tile);
  }
  return layer;
}

/// Keeps about `count` tiles. Those level with the last one stay too, or the symmetry would break.
void Thin(Layer& layer, int count, Relief relief) {
  count = std::max(count, 1);
  // Returns for an empty layer too, so the index below stays in range.
  if (count >= std::ssize(layer)) return;
  const auto value = [&](Point tile) { return relief(std::abs(tile.x), std::abs(tile.y)); };
  std::ranges::sort(layer, {}, value);
  // With values 0, 1, 1, 2 and a count of 2 the limit is 1, so three tiles stay.
  const int limit = value(layer[count - 1]);
  std::erase_if(layer, [&](Point tile) { return value(tile) > limit; });
}

std::vector<Layer> Stack(const Layer& outline, int tileCount, Random& random) {
  const std::vector<Point>& weave = random.Pick(kWeaves);
  const Relief relief = random.Pick(kReliefs);
  const int taperPercent = random.Range(0, 22);
  const int area = static_cast<int>(outline.size());
  std::vector<Layer> stack{outline};
  for (int step = 0, missing = tileCount - area; missing > 0 && step + 1 < kMostLayers; ++step) {
    Layer layer = Weave(stack, weave[step % weave.size()]);
    // With an area of 40 and a taper of 20, step 3 allows 40 * 40 / 100 = 16 tiles. Higher up the
    // figure can fall below zero, and Thin then raises it to 1.
    Thin(layer, std::min(missing, area * (100 - taperPercent * step) / 100), relief);
    missing -= static_cast<int>(layer.size());
    // An empty layer is left out, as nothing could rest on it; the next step tries the weave's
    // next shift.
    if (!layer.empty()) stack.push_back(std::move(layer));
  }
  return stack;
}

/// Mirrored piles under the outline, beside it or in its corners.
std::vector<Pile> SketchPiles(const Layer& outline, Random& random) {
  using enum TileMoveDirectionType;
  // Outline goes from the top row down, so its last tile lies in the lowest filled row. There must
  // be at least one tile.
  const int side = std::ranges::max(outline, {}, &Point::x).x, bottom = outline.back().y;
  // The cap keeps the left pile's column, kGridCentre - flank, from going below zero.
  const int flank = std::min(side + random.Range(2, 4), kGridCentre);
  const std::vector<std::vector<Pile>> arrangements{
      {{{-random.Range(3, 6), bottom + 2}, Right}},
      {{{-2, bottom + 2}, Left}},
      {{{-flank, bottom}, Up}},
      {{{-flank, -bottom}, Down}},
      {{{-flank, bottom}, Right}},
      {{{-flank, -bottom}, Right}},
      {{{-flank, bottom}, Right}, {{-flank, -bottom}, Right}},
      {{{-flank, bottom}, Up}, {{-flank, -bottom}, Down}},
  };
  std::vector<Pile> piles;
  for (const auto& [at, direction] : random.Pick(arrangements)) {
    piles.push_back({at, direction});
    // A pile that runs sideways must run the other way in the mirror, while Up and Down stay as
    // they are.
    piles.push_back({{-at.x, at.y}, direction == Left ? Right : direction == Right ? Left : direction});
  }
  return piles;
}

}  // namespace

LayerMap SketchLayout(const Family& family, int tileCount, bool withPiles, Random& random) {
  const Layer outline = Outline(family);
  const std::vector<Pile> piles = withPiles ? SketchPiles(outline, random) : std::vector<Pile>();
  const int pileHeight = random.Range(3, std::clamp(tileCount / 14, 4, kMostLayers));
  const std::vector<Layer> stack = Stack(outline, tileCount - pileHeight * static_cast<int>(piles.size()), random);

  // Piles beneath the outline add height at the bottom only, so the whole layout moves up by one
  // cell.
  const bool hasPilesBeneath = !piles.empty() && piles[0].at.y > outline.back().y;
  const auto cellAt = [&](Point at) { return CellAt(kGridCentre + at.x, kGridCentre + at.y - hasPilesBeneath); };
  LayerMap layers;
  for (int index = 0; index < std::ssize(stack); ++index) {
    for (Point tile : stack[index]) layers[index + 1][cellAt(tile)] = static_cast<int>(TileMoveDirectionType::None);
  }
  for (const Pile& pile : piles) {
    // A pile keeps to one cell on successive layers from the lowest up.
    for (int layer = 1; layer <= pileHeight; ++layer) layers[layer][cellAt(pile.at)] = static_cast<int>(pile.direction);
  }
  return layers;
}

}  // namespace pellor
