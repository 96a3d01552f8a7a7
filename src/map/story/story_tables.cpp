/*
 * Answers which lines belong to a point in the game by scanning whole data tables. Story lines are
 * copied out and numbered, while idle lines are returned as pointers into the table.
 */
#include "map/story/story_tables.h"

#include "framework/data/data_table_component.h"

namespace pellor {

const DTHelp& DTHelp::Get() { return *GameManager::DataTable->GetDataTable<DTHelp>(); }

std::map<int, HelpData> DTHelp::GetDictByBuildSchedule(int chapterId, int buildSchedule) const {
  std::map<int, HelpData> story;
  int number = 0;
  // Numbers follow table order, not the rows' IDs, and have no gaps. If only the fourth and ninth
  // rows match, they become 1 and 2, so a reader can take the first missing number as the end.
  for (const HelpData& line : HelpDatas) {
    if (line.Chapter == chapterId && line.BuildSchedule == buildSchedule) story.emplace(++number, line);
  }
  return story;
}

const DTIdleDialogue& DTIdleDialogue::Get() { return *GameManager::DataTable->GetDataTable<DTIdleDialogue>(); }

std::vector<const IdleDialogueData*> DTIdleDialogue::GetAllAvailableIdleDialogueData(int areaID, int progress,
                                                                                     int characterIndex) const {
  // The pointers stay valid only while the table's vector is left unchanged.
  std::vector<const Line*> lines;
  for (const Line& line : IdleDialogueData) {
    // Both ends count: a line from 3 to 5 is available at 3, 4 and 5.
    const bool inSeason = line.BuildScheduleStart <= progress && progress <= line.BuildScheduleEnd;
    if (line.Chapter == areaID && line.Role == characterIndex && inSeason) lines.push_back(&line);
  }
  return lines;
}

}  // namespace pellor
