#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/data/table_fields.h"

/// What the characters say, by chapter and by build step: the number of that chapter's items decorated so far.
namespace pellor {

/// One line of a story. `Name` and `Dialogue` are terms without their "Story." prefix.
struct HelpData {
  int ID = 0;
  std::string Avatar, Name, Dialogue;
  int Chapter = 0;
  int BuildSchedule = 0;
  std::string SoundEffect;

  TABLE_FIELDS(ID, Avatar, Name, Dialogue, Chapter, BuildSchedule, SoundEffect)
};

struct DTHelp {
  static const DTHelp& Get();

  /// The story's lines, numbered from 1.
  std::map<int, HelpData> GetDictByBuildSchedule(int chapterId, int buildSchedule) const;
  bool IsShowStory(int chapterId, int buildSchedule) const {
    return !GetDictByBuildSchedule(chapterId, buildSchedule).empty();
  }

  std::vector<HelpData> HelpDatas;

  TABLE_FIELDS(HelpDatas)
};

struct IdleDialogueData {
  int ID = 0;
  /// The speaker's character index.
  int Role = 0;
  std::string Dialogue;
  int Chapter = 0;
  int BuildScheduleStart = 0, BuildScheduleEnd = 0;
  std::string SoundEffect;

  TABLE_FIELDS(ID, Role, Dialogue, Chapter, BuildScheduleStart, BuildScheduleEnd, SoundEffect)
};

struct DTIdleDialogue {
  using Line = pellor::IdleDialogueData;

  static const DTIdleDialogue& Get();

  std::vector<const Line*> GetAllAvailableIdleDialogueData(int areaID, int progress, int characterIndex) const;
  /// Null for an empty table.
  const Line* GetDefaultDialogueData() const { return IdleDialogueData.empty() ? nullptr : &IdleDialogueData.front(); }

  std::vector<Line> IdleDialogueData;

  TABLE_FIELDS(IdleDialogueData)
};

}  // namespace pellor
