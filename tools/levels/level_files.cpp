/*
 * Maps plans to files under the assets folder, and reads, writes and checks them. Reading and
 * writing report failure by throwing, while the checks collect faults as text and carry on. The
 * level table is built in memory by one function, which serves both to write it and to tell
 * whether the file is up to date.
 */
#include "levels/level_files.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "levels/checker.h"

namespace pellor {
namespace {

constexpr std::string_view kLevelTable = "tables/board/DTLevelID.json";
/// The rows of `DTLevelTypeID`, by difficulty.
constexpr std::array kModes{1, 4, 5};

std::filesystem::path LevelFile(const std::filesystem::path& assets, const LevelPlan& plan) {
  return assets / "levels" / plan.folder / fmt::format("{}.json", plan.number);
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("Cannot read " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::string LevelTable() {
  std::vector<std::string> rows;
  for (int number = 1; number <= kLevelCount; ++number) {
    // The difficulty's numeric value is the index, so kModes must follow the order of the enum.
    const int mode = kModes[static_cast<int>(DifficultyOf(number))];
    rows.push_back(fmt::format(R"(  {{"LevelID": {}, "ModeID": {}}})", number, mode));
  }
  return fmt::format("{{\"LevelItemDatas\": [\n{}\n]}}\n", fmt::join(rows, ",\n"));
}

}  // namespace

Pellor_LevelData ReadLevel(const std::filesystem::path& assets, const LevelPlan& plan) {
  const std::filesystem::path file = LevelFile(assets, plan);
  if (auto level = Pellor_LevelData::FromJson(ReadText(file))) return *level;
  throw std::runtime_error(file.string() + " is not a level");
}

void WriteLevel(const std::filesystem::path& assets, const LevelPlan& plan, const Pellor_LevelData& level) {
  WriteText(LevelFile(assets, plan), level.ToJson() + "\n");
}

void WriteLevelTable(const std::filesystem::path& assets) { WriteText(assets / kLevelTable, LevelTable()); }

// A level that is missing or unreadable throws out of here instead of becoming a fault, so later
// levels are then not checked.
std::vector<std::string> CheckLevelFiles(const std::filesystem::path& assets, std::span<const LevelPlan> plans) {
  std::vector<std::string> faults;
  std::map<std::string_view, std::vector<LayerMap>> layouts;
  const Family* previousFamily = nullptr;
  for (const LevelPlan& plan : plans) {
    const Pellor_LevelData level = ReadLevel(assets, plan);
    std::vector<std::string> found = CheckLevel(level, plan.number);
    if (level.TileLevelHardType != DifficultyOf(plan.number)) found.emplace_back("its difficulty is not the table's");
    // The exchange stores this plan's family and hands back the one before it; the first plan is
    // compared with null and passes.
    if (std::exchange(previousFamily, plan.family) == plan.family) found.emplace_back("it repeats the last family");
    // Has to come before the layout is added below, or each level would repeat itself.
    if (std::ranges::count(layouts[plan.folder], level.AllLayerTileDict)) found.emplace_back("it repeats a layout");
    layouts[plan.folder].push_back(level.AllLayerTileDict);
    for (const std::string& fault : found) faults.push_back(fmt::format("{}/{}: {}", plan.folder, plan.number, fault));
  }
  // Compares the exact text, so a change in spacing alone counts as out of date.
  if (ReadText(assets / kLevelTable) != LevelTable()) faults.push_back(fmt::format("{} is out of date", kLevelTable));
  return faults;
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
  // A bare file name has an empty parent path; making it absolute first gives it a real folder.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::ofstream stream(file);
  // Without the flush, a write that fails late, as on a full disk, would show up only in the
  // destructor, which reports nothing.
  if (!(stream << text << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace pellor
