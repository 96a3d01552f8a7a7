#pragma once

#include <algorithm>

#include "player/data/base_model.h"

namespace pellor {

struct StoryModelData {
  std::vector<std::string> RecordShowStoryIDs;

  SAVED_MEMBERS(RecordShowStoryIDs)
};

/// The story dialogues that have been shown, each known by its chapter and build step.
class StoryModel final : public BaseModel<StoryModel, StoryModelData> {
 public:
  bool IsHaveShowStory(int chapterId, int buildSchedule) const {
    return std::ranges::count(Data.RecordShowStoryIDs, Key(chapterId, buildSchedule)) > 0;
  }
  void RecordShowStoryData(int chapterId, int buildSchedule) {
    if (IsHaveShowStory(chapterId, buildSchedule)) return;
    Data.RecordShowStoryIDs.push_back(Key(chapterId, buildSchedule));
    SaveToLocal();
  }

 private:
  static std::string Key(int chapterId, int buildSchedule) {
    return std::to_string(chapterId) + '_' + std::to_string(buildSchedule);
  }
};

}  // namespace pellor
