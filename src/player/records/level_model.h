#pragma once

#include "player/data/base_model_service.h"

namespace pellor {

struct LevelModelData {
  int Level = 1;

  SAVED_MEMBERS(Level)
};

/// The next level to beat, and how level numbers map to chapters and level files.
class LevelModel final : public BaseModelService<LevelModel, LevelModelData> {
 public:
  static constexpr int MaxLevel = 1'000'000;
  static constexpr int TotalLevelNum = 625;

  void SetLevelNum(int levelNum) { Store(Data.Level, std::max(1, levelNum)); }
  /// The level file for a level number, 0 being the current one. Past the last file, each number replays a fixed one.
  int RealLevel(int levelNum) const;
  int CurChapter() const { return ChapterOf(Data.Level); }
  int MaxChapter() const { return ChapterOf(MaxLevel); }
  bool IsUseRecordLevelData() const;

  int EachChapterLevelNum = 45;

 private:
  int ChapterOf(int level) const { return (std::max(1, level) - 1) / std::max(1, EachChapterLevelNum) + 1; }
};

}  // namespace pellor
