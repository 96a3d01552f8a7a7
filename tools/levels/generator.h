#pragma once

#include <span>
#include <vector>

#include "levels/plan.h"

/// Builds levels to plan, by sketching layouts and playing them until one fits.
namespace pellor {

/// The same plan always gives the same level. Throws when no layout of its family meets it.
Pellor_LevelData GenerateLevel(const LevelPlan& plan);
/// A level for each plan, with no layout twice in a folder.
std::vector<Pellor_LevelData> GenerateLevels(std::span<const LevelPlan> plans, int threads);

}  // namespace pellor
