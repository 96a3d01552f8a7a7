#pragma once

#include "bake/workshop.h"

/// The stages of the bake. docs/assets.md says what each source becomes.
namespace pellor::bake {

/// Layouts, animations, tables, levels, terms and fonts.
void BakeData(Workshop& workshop);
void BakePictures(Workshop& workshop);
void BakeSounds(Workshop& workshop);

/// Every stage, then the catalogue. Gives the faults.
std::vector<std::string> BakeAll(Workshop& workshop);

}  // namespace pellor::bake
