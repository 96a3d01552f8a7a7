/*
 * Checks a level's data for faults that would spoil its play, its look or its guide, and lists
 * them as text. The level is turned into a board whose random tiles have no kinds yet, so what is
 * found must hold for whatever is dealt later. The checks run one after another and a fault stops
 * none of them; each adds to the same list. `UndealtBoard` and `ScreenRect` also serve callers
 * outside the checker.
 */
#include "levels/checker.h"

#include <algorithm>

#include "board/rules/dealing.h"
#include "board/rules/geometry.h"
#include "board/rules/prop_choice.h"
#include "levels/trial.h"

namespace pellor {
namespace {

// Grid lines run from 0 to this one, with the centre half-way.
constexpr int kLastGridLine = 2 * kGridCentre;
constexpr int kPlayGuideLevel = 1;
constexpr int kShuffleGuideLevel = 9;
constexpr int kMagnetGuideLevel = 13;
constexpr int kCraneGuideLevel = 23;

class Checker {
 public:
  // The members are initialised in the order of their declaration: `isDealt` needs `codes`, and
  // `kindCount` needs both `namedKinds` and `isDealt`. A dealt level counts at least one kind, and
  // no fewer than it names: a total of 0 with two named kinds gives 2.
  explicit Checker(const Pellor_LevelData& level)
      : level(level),
        board(UndealtBoard(level)),
        codes(PellorUtil::CountCodes(level.AllLayerTileDict)),
        namedKinds(PellorUtil::NamedKinds(level)),
        isDealt(PellorUtil::IsNeedRandom(codes)),
        kindCount(std::max<int>(namedKinds.size(), isDealt ? std::max(1, level.TotalItemNum) : 0)) {}

  std::vector<std::string> Check(int number) {
    CheckKinds();
    CheckGrid();
    CheckPiles();
    CheckScreen();
    CheckGuide(number);
    return faults;
  }

 private:
  void Require(bool condition, const char* fault) {
    // The same fault on many tiles is listed once. Faults pile up in the member, so a checker is
    // meant for a single `Check`.
    if (!condition && std::ranges::count(faults, fault) == 0) faults.emplace_back(fault);
  }

  void CheckKinds() {
    const int count = board.TotalCount();
    Require(count > 0 && count % kMatchSize == 0, "the tiles do not come in threes");
    Require(count <= TileSet::kCapacity, "there are too many tiles");
    Require(kindCount <= std::ssize(SkinKinds()), "it needs more kinds than a skin has");
    // Each kind needs one whole match, so ten kinds need at least 30 tiles.
    Require(kindCount * kMatchSize <= count, "there are too few tiles for its kinds");
    for (int kind : namedKinds) Require(kind <= SkinKinds().back(), "it names a kind that no skin has");
    for (const auto& [code, cells] : codes) {
      Require(isDealt ? IsRandomCode(code) : code >= kFirstTileKind, "the codes are neither all random nor all fixed");
      // Dealing settles the counts of random tiles, but fixed ones stay as the data has them.
      Require(isDealt || cells % kMatchSize == 0, "a fixed kind does not come in threes");
    }
  }

  void CheckGrid() {
    int expectedLayer = 1;
    // Starting from the opposite ends lets the first cell set both corners.
    Vec2 least(kLastGridLine), most(0);
    for (const auto& [layer, cells] : level.AllLayerTileDict) {
      // The counter moves on even when a layer does not fit, so a single gap puts the later layers
      // out of step too.
      Require(layer == expectedLayer++ && !cells.empty(), "the layers are not 1, 2, 3... with tiles on each");
      for (const auto& [cell, code] : cells) {
        Require(cell >= 0 && std::max(ColumnOf(cell), RowOf(cell)) <= kLastGridLine, "a cell is off the grid");
        for (int other : PellorUtil::GetLinkTileIndex(cell)) {
          // The linked cells may include the cell itself, which is no overlap.
          Require(other == cell || !cells.contains(other), "two tiles of a layer overlap");
        }
        least = glm::min(least, Vec2(ColumnOf(cell), RowOf(cell)));
        most = glm::max(most, Vec2(ColumnOf(cell), RowOf(cell)));
      }
    }
    // The tiles must reach to both sides of the centre or onto it; a tile on the centre itself is
    // not needed.
    Require(Rect{least, most}.Contains(Vec2(kGridCentre)), "it does not span the middle of the grid");
  }

  /// Covering ignores how a pile leans, so a pile that touched other tiles would look different from how it plays.
  void CheckPiles() {
    const Vec2 footprint(2 * PellorUtil::EachWidth, 2 * PellorUtil::EachHeight);
    for (TileId piled = 0; piled < board.TotalCount(); ++piled) {
      const BoardState::Slot& pile = *board.SlotOf(piled);
      if (pile.direction == TileMoveDirectionType::None) continue;
      for (TileId tile = 0; tile < board.TotalCount(); ++tile) {
        const BoardState::Slot& other = *board.SlotOf(tile);
        // The distance between centres, less one tile. Tiles exactly one width apart have a gap of
        // 0 and pass; half a width and half a height apart, both gaps are negative and the pile is
        // blocked.
        const Vec2 gap = glm::abs(other.position - pile.position) - footprint;
        // Tiles of one pile share cell and direction, which also excuses a tile compared with
        // itself.
        const bool isSamePile = other.cell == pile.cell && other.direction == pile.direction;
        Require(isSamePile || gap.x >= 0 || gap.y >= 0, "a pile has no free lane");
      }
    }
  }

  void CheckScreen() {
    for (TileId tile : board.BoardTiles()) {
      // Both scales must fit, since the board can be shown either way.
      for (bool enlarged : {false, true}) {
        const Rect rect = ScreenRect(level, *board.SlotOf(tile), enlarged);
        // The rectangle is upright, so two opposite corners speak for the whole of it.
        Require(kBoardArea.Contains(rect.min) && kBoardArea.Contains(rect.max), "a tile leaves the board's area");
      }
    }
  }

  void CheckGuide(int number) {
    const auto uncovered = std::ssize(board.UncoveredTiles());
    if (number == kPlayGuideLevel) Require(uncovered == board.TotalCount(), "the guide may point at a covered tile");
    // Shuffling tiles of a single kind leaves the board looking the same.
    if (number == kShuffleGuideLevel) Require(kindCount >= 2, "the guided shuffle would change nothing");
    if (number == kMagnetGuideLevel || number == kCraneGuideLevel) {
      // A prop that takes one match must leave at least another to play.
      Require(board.TotalCount() >= 2 * kMatchSize, "the guided prop would end the level");
    }
    if (number == kCraneGuideLevel) {
      // With at most two matches of each kind, seven uncovered tiles cannot all be alike.
      const bool alwaysMixed =
          namedKinds.empty() && board.TotalCount() <= 2 * kMatchSize * kindCount && uncovered > 2 * kMatchSize;
      // A fixed board can be asked directly which tiles the introduction would choose. A dealt one
      // has no kinds yet, so the bound above answers for it: five kinds allow up to 30 tiles, and
      // 33 would be too many.
      Require(isDealt ? alwaysMixed : ChooseCraneIntroductionTiles(board).size() == kMatchSize,
              "the crane's introduction may not find three mixed tiles");
    }
  }

  const Pellor_LevelData& level;
  const BoardState board;
  const PellorUtil::Histogram codes;
  const std::vector<int> namedKinds;
  const bool isDealt;
  const int kindCount;
  std::vector<std::string> faults;
};

}  // namespace

// The checker refers to `level` without copying it, and is gone when the call returns.
std::vector<std::string> CheckLevel(const Pellor_LevelData& level, int number) { return Checker(level).Check(number); }

BoardState UndealtBoard(const Pellor_LevelData& level) {
  DirectionMap directions;
  for (const auto& [layer, cells] : level.AllLayerTileDict) {
    for (const auto& [cell, code] : cells) {
      // A random code doubles as the direction in which its tile is piled; tiles of a fixed kind
      // get no entry.
      if (IsRandomCode(code)) directions[layer][cell] = static_cast<TileMoveDirectionType>(code);
    }
  }
  return BoardState(level.AllLayerTileDict, directions);
}

Rect ScreenRect(const Pellor_LevelData& level, const BoardState::Slot& slot, bool enlargeSmallBoards) {
  const float scale = level.BoardScale(enlargeSmallBoards);
  // The slot's position is scaled, but the board's offset is not. At a scale of 0.5, a slot at 2
  // lies 1 from the offset origin, and its tile is half as large.
  const Vec2 centre = kBoardOrigin + level.BoardOffset() + slot.position * scale;
  return {centre - kTileSize * scale / 2.0f, centre + kTileSize * scale / 2.0f};
}

}  // namespace pellor
