#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "levels/plan.h"

/// The level files and the level table under the assets folder.
namespace pellor {

/// Throws when the file is missing or is not a level.
Pellor_LevelData ReadLevel(const std::filesystem::path& assets, const LevelPlan& plan);
void WriteLevel(const std::filesystem::path& assets, const LevelPlan& plan, const Pellor_LevelData& level);
/// Writes `DTLevelID`, which tells the game how hard each level is.
void WriteLevelTable(const std::filesystem::path& assets);
/// Everything wrong with the planned files, each and together, and with the level table.
std::vector<std::string> CheckLevelFiles(const std::filesystem::path& assets, std::span<const LevelPlan> plans);

void WriteText(const std::filesystem::path& file, std::string_view text);

}  // namespace pellor
