#pragma once

#include <span>
#include <string>

#include "levels/plan.h"

/// Levels and their measurements, drawn as SVG.
namespace pellor {

struct StudiedLevel {
  LevelPlan plan;
  Pellor_LevelData data;
  double casualWinRate = 0;
  double solverWinRate = 0;
};

/// Each level as it stands in the board's area, covered tiles dimmed.
std::string DrawContactSheet(std::span<const StudiedLevel> levels);
/// Win rates, sizes and kinds of the main folder, by level.
std::string DrawCurve(std::span<const StudiedLevel> levels);

}  // namespace pellor
