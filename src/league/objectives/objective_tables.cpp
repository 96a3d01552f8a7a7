/*
 * Turns an objective's type into its title term and icon address, and finds table rows by their
 * ID.
 */
#include "league/objectives/objective_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace pellor {
namespace {

// Indexed by the value of ObjectiveType, so the entries must keep the order of the enum:
// Pass_Levels is 3 and finds "Objective.Pass levels". A type added to the enum needs its term at
// the same position here, and the array size raised.
constexpr std::array<std::string_view, 17> kTitleTerms = {"",
                                                          "Objective.Change your avatar",
                                                          "Objective.Set your name",
                                                          "Objective.Pass levels",
                                                          "Objective.Clear tiles",
                                                          "Objective.Use extra slot once",
                                                          "Objective.Use undo once",
                                                          "Objective.Use crane once",
                                                          "Objective.Use magnet once",
                                                          "Objective.Use shuffle once",
                                                          "Objective.Login for consecutive days",
                                                          "Objective.Login for days in total",
                                                          "Objective.Unlock scenes",
                                                          "Objective.Unclock set of scene",
                                                          "Objective.Unlock tilesets",
                                                          "Objective.Sync game progress",
                                                          "Objective.Log into the game"};

}  // namespace

std::string_view GetTitleTerm(ObjectiveType type) {
  const auto index = static_cast<size_t>(type);
  // A value beyond the last term gives an empty string, as None does.
  return index < kTitleTerms.size() ? kTitleTerms[index] : "";
}

// Clear_Tiles gives "Objective[Clear_Tiles]", so renaming an enumerator changes the address that
// is asked for.
std::string GetObjectiveIconAddress(ObjectiveType type) { return fmt::format("Objective[{}]", EnumName(type)); }

// Searches from the front, so the first row wins if an ID occurs twice. The pointer leads into
// ObjectiveDatas and holds only as long as that vector is left unchanged.
const ObjectiveData* ObjectiveTable::GetData(int id) const {
  const auto row = std::ranges::find(ObjectiveDatas, id, &ObjectiveData::ID);
  return row == ObjectiveDatas.end() ? nullptr : &*row;
}

}  // namespace pellor
