#pragma once

#include <functional>
#include <vector>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "league/objectives/objective_tables.h"
#include "player/data/player_data_hooks.h"

namespace pellor {

struct ObjectiveIds {
  std::vector<int> daily;
  std::vector<int> allTime;
};

/// The data node that holds the `ObjectiveIds` still open when the level began.
inline constexpr char kNoCompleteObjectiveIds[] = "NoCompleteObjectiveIds";

struct DailyTaskStartEventArgs {};

/// Counts progress towards the daily and all-time objectives, says which are on offer, and records claims. Every change
/// fires the common event `Objective`.
class ObjectiveComponent final : public KestrumComponent {
 public:
  struct Background {
    int id, theme, unlockLevel, price;
  };
  struct Status {
    float fraction;
    bool completed;
  };

  /// Starts reading the tables. Nothing is on offer until they arrive.
  void Initialize();
  void Shutdown();

  bool CheckObjectiveUnlock() const;
  /// Both are ignored while objectives are locked, except for the avatar and the name.
  void ChangeObjectiveProgress(ObjectiveType type, int changeNum);
  void SetObjectiveProgress(ObjectiveType type, int num);
  void ClearObjectiveProgress(ObjectiveType type, bool isAllTime);
  /// For a new day: counters and claims start over.
  void ResetDailyObjectiveProgress();

  /// Null for an unknown id.
  const ObjectiveData* GetData(int id, bool isAllTime) const;
  int GetObjectiveProgress(const ObjectiveData* data, bool isAllTime) const;
  bool CheckObjectiveCompleted(int id, bool isAllTime) const;
  Status GetObjectiveStatus(int id, bool isAllTime) const;
  /// Whether one of those on offer can be claimed.
  bool HasCompleted(bool isAllTime) const;
  /// Those on offer that a level can advance.
  ObjectiveIds GetObjectiveStatusIdByLevel(bool isComplete) const;
  /// Which of these have been completed since.
  ObjectiveIds GetObjectiveCompleteIds(const ObjectiveIds& lastNoCompleteIds) const;

  /// Those on offer. The screen reorders them.
  std::vector<int>& CurObjectiveIds(bool isAllTime) { return KindOf(isAllTime).current; }
  /// With `spawnAfter` the list keeps its order and newly released objectives join at its end.
  void RefreshAllTimeObjective(bool spawnAfter);
  void RefreshDailyObjective();
  /// Today's daily group.
  int GetObjectiveTypeId() const;
  /// Takes an objective off offer, and answers whether it was on offer and complete. Paying is the caller's business.
  bool OnObjectiveClaim(int id, bool isAllTime);

  /// What there is to own, which the map and the board know. The app fills these in.
  std::function<std::vector<Background>()> listBackgrounds;
  std::function<std::vector<int>()> listTileSkins;
  /// The day has changed, and the daily list with it.
  Signal<> onDailyListRenewed;

 private:
  struct Kind {
    const ObjectiveTable* table = nullptr;
    std::vector<int> current;
    std::vector<int> claimed;
  };

  void Awake() override;
  template <class Table>
  void Read(bool isAllTime);
  void CountLogin(LoginStatus status, int daysSinceFirstLaunch);
  bool Counts(ObjectiveType type) const;
  int CountUnlockedScenes() const;
  int CountCompleteThemes() const;
  void Offer(bool isAllTime, bool keepCurrent, const std::function<bool(const ObjectiveData&)>& isDue);
  void LoadClaimedObjectiveIds(bool isAllTime);
  void SaveClaimedObjectiveIds(bool isAllTime) const;
  /// Logs that `operation` failed when it is not.
  bool IsLoaded(bool isAllTime, std::string_view operation) const;

  Kind& KindOf(bool isAllTime) { return isAllTime ? allTime : daily; }
  const Kind& KindOf(bool isAllTime) const { return isAllTime ? allTime : daily; }

  Kind daily, allTime;
};

}  // namespace pellor
