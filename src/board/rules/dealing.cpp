/*
 * Turns the codes of a level into concrete tile kinds. GetNewData gathers the kinds that the level
 * names, checks them against the theme and, if any code asks for a random kind, has DrawTilePool
 * build a pool in triples and deals it over the cells. TakeAny supplies the random draws for the
 * pool, the deal and the separate shuffle in GetRandmonList.
 */
#include "board/rules/dealing.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"

namespace pellor::PellorUtil {
namespace {

bool Contains(std::span<const int> values, int value) { return std::ranges::find(values, value) != values.end(); }

// Moving the pick to the back makes its removal cheap but disturbs the order of the rest. The list
// must not be empty.
int TakeAny(std::vector<int>& values, Random& random) {
  std::swap(values[random.Range(0, static_cast<int>(values.size()))], values.back());
  const int taken = values.back();
  values.pop_back();
  return taken;
}

}  // namespace

Histogram CountCodes(const LayerMap& layers) {
  Histogram histogram;
  for (const auto& [layer, cells] : layers) {
    for (const auto& [cell, code] : cells) ++histogram[code];
  }
  return histogram;
}

bool IsNeedRandom(const Histogram& histogram) { return NeedRandomTotalNum(histogram) > 0; }

int NeedRandomTotalNum(const Histogram& histogram) {
  int total = 0;
  for (const auto& [code, count] : histogram) total += IsRandomCode(code) ? count : 0;
  return total;
}

std::vector<int> NamedKinds(const Pellor_LevelData& level) {
  std::vector<int> kinds;
  const auto add = [&](int code) {
    if (code >= kFirstTileKind && !Contains(kinds, code)) kinds.push_back(code);
  };
  // In the order the file first names them.
  for (const auto& [layer, cells] : level.AllLayerTileDict) {
    for (const auto& [cell, code] : cells) add(code);
  }
  // The level's own list matters only when there are random cells to fill from it.
  if (IsNeedRandom(CountCodes(level.AllLayerTileDict))) std::ranges::for_each(level.TileItemArray, add);
  return kinds;
}

std::vector<int> DrawTilePool(int cellCount, std::vector<int> kinds, int need, std::span<const int> themeKinds,
                              Random& random) {
  std::vector<int> unused(themeKinds.begin(), themeKinds.end());
  std::erase_if(unused, [&](int kind) { return Contains(kinds, kind); });
  // With no kinds named and none asked for, the bag would be empty and TakeAny would have nothing
  // to draw; one new kind prevents that.
  need = std::max(1, need);
  if (std::ssize(kinds) + std::ssize(unused) < need) return {};

  std::vector<int> pool, bag = kinds;
  while (std::ssize(pool) < cellCount || std::ssize(kinds) < need) {
    // Missing kinds come first, then the bag gives each named kind a turn. With kinds {1, 2}, a
    // need of 3 and 9 cells, one unused kind is drawn, then 1 and 2 in either order, and three
    // entries of each make 9.
    const bool needsNewKind = std::ssize(kinds) < need;
    if (!needsNewKind && bag.empty()) bag = kinds;
    kinds.push_back(TakeAny(needsNewKind ? unused : bag, random));
    pool.insert(pool.end(), 3, kinds.back());
  }
  return pool;
}

bool GetNewData(Pellor_LevelData& level, DirectionMap& directions, std::span<const int> themeKinds, Random& random) {
  const Histogram histogram = CountCodes(level.AllLayerTileDict);
  const std::vector<int> kinds = NamedKinds(level);
  for (int kind : kinds) {
    // Runs before the early return below, so a level without random codes is checked against the
    // theme too.
    if (Contains(themeKinds, kind)) continue;
    Log::Error("The tile theme lacks the level's kind {}", kind);
    return false;
  }
  if (!IsNeedRandom(histogram)) return true;

  std::vector<int> pool = DrawTilePool(NeedRandomTotalNum(histogram), kinds, level.TotalItemNum, themeKinds, random);
  if (std::ssize(pool) < level.TotalCount()) {
    Log::Error("A theme of {} kinds deals only {} of the level's {} tiles", themeKinds.size(), pool.size(),
               level.TotalCount());
    return false;
  }
  // Nothing is written before this point, so a failure leaves the level and the directions as they
  // were.
  directions.clear();
  for (auto& [layer, cells] : level.AllLayerTileDict) {
    for (auto& [cell, code] : cells) {
      // The old code doubles as the cell's direction, so the exchange hands it over while the
      // drawn kind takes its place.
      directions[layer][cell] = static_cast<TileMoveDirectionType>(std::exchange(code, TakeAny(pool, random)));
    }
  }
  return true;
}

std::vector<int> GetRandmonList(int count, Random& random) {
  // The result orders 1 to count with no number in its own place, which is impossible for a single
  // number.
  if (count < 2) return {};
  std::vector<int> pool(count), result;
  std::iota(pool.begin(), pool.end(), 1);
  while (!pool.empty()) {
    const int placed = static_cast<int>(result.size());
    const int value = TakeAny(pool, random);
    if (value != placed + 1) {
      result.push_back(value);
    } else if (!pool.empty()) {
      // The value would land in its own place, so it goes back and another draw is made while
      // others remain.
      pool.push_back(value);
    } else {
      // The last value has no alternative left, so it trades with an earlier one. With {2, 1}
      // placed and 3 left, a trade with the first gives {3, 1, 2}.
      result.push_back(std::exchange(result[random.Range(0, placed)], value));
    }
  }
  return result;
}

}  // namespace pellor::PellorUtil
