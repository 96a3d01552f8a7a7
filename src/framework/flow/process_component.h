#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

enum class ProcessType {
  ShowRate,
  ShowDaliyGift,
  ShowMapReward,
  ShowGameToMapReward,
  CheckDecorationAreaCompleteReward,
  ShowStoryPanel,
  ShowGuide,
  DecorationUpdateProgressBar,
  ShowObjectiveGuide,
  PersonRankStart,
  LeaderBoardEnd,
  LeaderBoardShowAnim,
  ShowWinAnim,
  PersonRankFinish,
  EntranceFlyObjects,
  MapLevelBtnUpdateAnim,
  ShowPersonRankChangeName,
  RefreshTaskBar,
  ShowRemoveAdsMenuWhenBackToMap,
  CheckClimbBeanstalk,
};

/// A step is known by any text, as a rule the name of a `ProcessType`.
struct ProcessName {
  ProcessName(ProcessType type) : text(EnumName(type)) {}
  ProcessName(const char* text) : text(text) {}

  std::string text;
};

/// `None` is cancelled or over; `End` was ended before its turn.
enum class ProcessStatus { None, Wait, Playing, End };

struct ProcessInfo {
  std::string processName;
  int priority;
  ProcessStatus processStatus;
  bool isLock;
};

/// The queue that lets the map's popups and animations take turns, highest priority first. A step runs until the
/// feature that it belongs to ends it by name.
class ProcessComponent final : public KestrumModule {
 public:
  using LockTest = std::function<bool()>;

  /// Queues a step behind those of equal priority. It is dropped if its owner is gone before its turn. While a locked
  /// step runs, the screen takes no touches.
  void Register(Owner owner, const ProcessName& name, int priority, Action startAction, Action finishAction = {},
                LockTest checkLock = {});
  /// Right behind the step `nodeName`, with its priority; last when there is none.
  void RegisterAfter(Owner owner, const ProcessName& nodeName, const ProcessName& name, Action startAction,
                     Action finishAction = {}, LockTest checkLock = {});
  /// Starts the step at the head, unless it is already running.
  void ExecuteProcess();
  /// Ends a running step and starts the next, or marks a waiting one to be passed over. False when there is no such
  /// step.
  bool EndProcess(const ProcessName& name);

  /// Cancels a step that is not running.
  bool Unregister(const ProcessName& name);
  /// Empties the queue without running finish actions, and returns how many steps there were.
  int UnregisterAll();
  /// Cancels the waiting steps that are not locked, and returns whether a locked one remains.
  bool UnregisterAllUnlock();
  /// Empties the queue and tells no one.
  void Clear();
  void OnReset() { Clear(); }

  int Count() const { return static_cast<int>(processList.size()); }
  const std::string& CurrentProcessName() const { return currentProcessName; }
  /// The queue was empty when it was last asked to go on.
  bool ProcessEnd() const { return processEnd; }
  std::optional<ProcessInfo> GetProcessInfo(const ProcessName& name) const;
  std::optional<ProcessInfo> GetLockProcessInfo() const;

  /// `onLockedStart` runs before a locked step starts, `onEnd` when any step is ended or the queue is emptied.
  void SetProcessCallBack(Owner owner, Action onLockedStart, Action onEnd);

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override { Clear(); }

  /// Holds back the start of further steps.
  bool Pause = false;

 private:
  struct Step {
    bool IsLocked() const { return owner.Alive() && checkLock && checkLock(); }
    ProcessInfo Info() const { return {name, priority, status, IsLocked()}; }

    Owner owner;
    std::string name;
    int priority;
    Action startAction;
    Action finishAction;
    LockTest checkLock;
    ProcessStatus status = ProcessStatus::Wait;
  };
  /// Shared, so that a step outlives being dropped from inside its own action.
  using StepPtr = std::shared_ptr<Step>;

  StepPtr Find(const std::function<bool(const Step&)>& matches) const;
  void Begin(const StepPtr& step);
  void End(const StepPtr& step);
  void Drop(const StepPtr& step);

  std::vector<StepPtr> processList;
  std::string currentProcessName;
  Action startProcessAction;
  Action endProcessAction;
  bool processPaused = false;
  bool processEnd = true;
};

}  // namespace pellor
