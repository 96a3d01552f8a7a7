/*
 * Finds a level's file, parses it and works out how to centre and scale its board. The parsing
 * helpers throw on bad input, and `FromJson` turns that into an empty result. It then derives
 * `MoveVect` and `Scale` from the cells, which `BoardOffset` and `BoardScale` convert for display.
 */
#include "board/rules/level_data.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "board/rules/geometry.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace pellor {
namespace {

constexpr int kLastLevelWithVariants = 50;
constexpr std::array<std::string_view, 3> kVariantFolders{kDefaultLevelFolder, "Level_A", "Level_B"};
constexpr float kLargestScale = 1.4f;
/// What a tile of a downward pile adds to the board's height, in cells.
constexpr float kPileDrop = 0.2f;

// The variant index goes first: with index 1, level 50 comes from "Level_A", while level 51 uses
// the recorded folder or the default. The view may point into `source`, which must outlive it.
std::string_view LevelFolder(int levelNum, const LevelSource& source) {
  if (levelNum <= kLastLevelWithVariants && source.typeIndex >= 0 && source.typeIndex < std::ssize(kVariantFolders)) {
    return kVariantFolders[source.typeIndex];
  }
  // The name becomes a single part of the address, so one with a dot or a slash is passed over for
  // the default.
  const bool isPlainName =
      !source.recordedFolder.empty() && source.recordedFolder.find_first_of("./\\") == std::string::npos;
  return isPlainName ? source.recordedFolder : kDefaultLevelFolder;
}

std::string LevelAddress(std::string_view folder, int levelNum) {
  return fmt::format("Assets/Pellor/Res/{0}/{1}.json", folder, levelNum);
}

int ParseKey(const std::string& key) {
  int number = 0;
  const char* last = key.data() + key.size();
  const auto [end, error] = std::from_chars(key.data(), last, number);
  // `from_chars` stops at the first character that does not fit, so without the test of `end` the
  // key "12a" would pass as 12.
  if (error != std::errc() || end != last) throw std::invalid_argument(fmt::format("\"{}\" is not a number", key));
  return number;
}

/// A whole number that fits, where the JSON reader would round a fraction and wrap a large one.
int ReadInt(const Json& json) {
  // The range is tested as a double, before narrowing: 2147483648 is refused rather than wrapped.
  const bool fits = json.is_number_integer() && json.get<double>() >= std::numeric_limits<int>::min() &&
                    json.get<double>() <= std::numeric_limits<int>::max();
  if (!fits) throw std::invalid_argument(fmt::format("{} is not a whole number", json.dump()));
  return json.get<int>();
}

std::vector<int> ReadInts(const Json& json) {
  std::vector<int> numbers;
  for (const Json& number : json.get_ref<const Json::array_t&>()) numbers.push_back(ReadInt(number));
  return numbers;
}

LayerMap ReadLayers(const Json& json) {
  LayerMap layers;
  for (const auto& [layer, cells] : json.get_ref<const Json::object_t&>()) {
    // The reference points into the layers' vector, so no layer may be added while it is in use.
    CellMap& codes = layers[ParseKey(layer)];
    for (const auto& [cell, code] : cells.get_ref<const Json::object_t&>()) codes[ParseKey(cell)] = ReadInt(code);
  }
  return layers;
}

TileLevelHardType ReadHardType(const Json& json) {
  // A number is taken as the enum's value, so 1 is Hard; `ToJson` writes the name instead.
  if (json.is_number()) return static_cast<TileLevelHardType>(ReadInt(json));
  if (const auto named = ParseEnum<TileLevelHardType>(json.get<std::string>())) return *named;
  throw std::invalid_argument(json.dump() + " is not a difficulty");
}

Pellor_LevelData ReadLevel(const Json& json) {
  Pellor_LevelData level;
  for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
    // A null counts as absent and leaves the member's default. Names not listed below are ignored.
    if (value.is_null()) continue;
    if (name == "AllLayerTileDict") level.AllLayerTileDict = ReadLayers(value);
    if (name == "TileItemArray") level.TileItemArray = ReadInts(value);
    if (name == "TotalItemNum") level.TotalItemNum = ReadInt(value);
    if (name == "TileTotalNum") level.TileTotalNum = ReadInt(value);
    if (name == "TileLevelHardType") level.TileLevelHardType = ReadHardType(value);
  }
  return level;
}

}  // namespace

std::optional<Pellor_LevelData> Pellor_LevelData::GetPellorLevelTypeData(int levelNum, const LevelSource& source) {
  auto text = source.read(LevelAddress(LevelFolder(levelNum, source), levelNum));
  // Only a file that is not found falls back to the default folder. Text that was found but cannot
  // be parsed ends in none.
  if (!text) text = source.read(LevelAddress(kDefaultLevelFolder, levelNum));
  return text ? FromJson(*text) : std::nullopt;
}

std::optional<Pellor_LevelData> Pellor_LevelData::FromJson(std::string_view text) {
  std::optional<Pellor_LevelData> level;
  // `level` is assigned only once the whole text has been read, so an exception leaves it empty
  // and never half filled.
  Log::Catching("Reading a level", [&] { level = ReadLevel(Json::parse(text)); });
  if (level) level->MoveVect = GetMoveVect(level->AllLayerTileDict, level->Scale);
  return level;
}

// Measures the board in cells from the middle one. It needs the codes as they stand before the
// deal, since it looks for Down and `GetNewData` replaces the codes with kinds.
Vec2 Pellor_LevelData::GetMoveVect(const LayerMap& layers, float& scale) {
  // The near corner starts at the middle cell, so a board wholly right of it or below it stays off centre.
  Vec2 least(0), most(-kGridCentre - 1);
  int lowestPileRow = 0, lowestPileLayer = 0;
  for (const auto& [layer, cells] : layers) {
    for (const auto& [cell, code] : cells) {
      const Vec2 fromCentre(ColumnOf(cell) - kGridCentre, RowOf(cell) - kGridCentre);
      least = glm::min(least, fromCentre);
      most = glm::max(most, fromCentre);
      // Of the downward piles in the lowest row, the last one met sets the layer.
      if (code == static_cast<int>(TileMoveDirectionType::Down) && RowOf(cell) >= lowestPileRow) {
        lowestPileRow = RowOf(cell);
        lowestPileLayer = layer;
      }
    }
  }
  // Half the distance between the outermost cells, plus one because a tile reaches a cell beyond
  // its centre. Columns 0 to 14 give 8, and 7 / 8 is 0.875, just the smallest scale; columns 0 to
  // 9 give 5.5 and about 1.27.
  const Vec2 reach = (most - least) * 0.5f + 1.0f;
  scale = std::clamp(std::min(kGridCentre / reach.x, kGridCentre / reach.y), PellorUtil::ChangeScale, kLargestScale);
  // Negated to bring the middle of the extent to the centre: columns 0 to 9 span -7 to 2 and move
  // the board 2.5 cells right. A lowest pile on layer 4 adds 0.6 to the height, which raises the
  // board by 0.3.
  return (least + most + Vec2(0, std::max(0, lowestPileLayer - 1) * kPileDrop)) * -0.5f;
}

// Leaves out `MoveVect` and `Scale`, since `FromJson` works them out again.
std::string Pellor_LevelData::ToJson() const {
  Json layers = Json::object();
  for (const auto& [layer, cells] : AllLayerTileDict) {
    Json& codes = layers[std::to_string(layer)] = Json::object();
    for (const auto& [cell, code] : cells) codes[std::to_string(cell)] = code;
  }
  Json json{{"AllLayerTileDict", layers}};
  if (!TileItemArray.empty()) json["TileItemArray"] = TileItemArray;
  json["TotalItemNum"] = TotalItemNum;
  json["TileTotalNum"] = TileTotalNum;
  // Inside the struct this name means the member, which hides the enum type.
  json["TileLevelHardType"] = EnumName(TileLevelHardType);
  return json.dump();
}

// Changes cells to canvas units and turns y upwards: 0.3 cells up, stored as -0.3, become 20.4.
Vec2 Pellor_LevelData::BoardOffset() const { return MoveVect * Vec2(PellorUtil::EachWidth, -PellorUtil::EachHeight); }

float Pellor_LevelData::BoardScale(bool enlargeSmallBoards) const {
  // Without the flag a scale of 1.27 is cut to 1, while boards below 1 still shrink.
  return enlargeSmallBoards ? Scale : std::clamp(Scale, PellorUtil::ChangeScale, 1.0f);
}

}  // namespace pellor
