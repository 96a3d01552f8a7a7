/*
 * Plays queued steps one at a time from the front of a list ordered by priority. ExecuteProcess
 * hands a waiting head to Begin, and the step then stays at Playing until EndProcess names it; End
 * drops it and calls ExecuteProcess again. Steps cancelled one by one are only marked, and leave
 * the list when they reach the head. Pause halts this advance, and OnUpdate takes it up again.
 */
#include "framework/flow/process_component.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pellor {

void ProcessComponent::Register(Owner owner, const ProcessName& name, int priority, Action startAction,
                                Action finishAction, LockTest checkLock) {
  // Searches from the back for the last step of at least this priority; `base()` is the place just
  // behind it. With 5, 3, 3, 1 queued, a new 3 goes in before the 1. When no step ranks as high,
  // `base()` is the front.
  const auto ahead = std::find_if(processList.rbegin(), processList.rend(),
                                  [priority](const StepPtr& step) { return step->priority >= priority; });
  processList.insert(ahead.base(),
                     std::make_shared<Step>(Step{std::move(owner), name.text, priority, std::move(startAction),
                                                 std::move(finishAction), std::move(checkLock)}));
}

void ProcessComponent::RegisterAfter(Owner owner, const ProcessName& nodeName, const ProcessName& name,
                                     Action startAction, Action finishAction, LockTest checkLock) {
  // A cancelled step may still be in the list, but it does not count as the one to follow.
  const StepPtr ahead =
      Find([&](const Step& step) { return step.name == nodeName.text && step.status != ProcessStatus::None; });
  processList.insert(
      ahead ? std::ranges::find(processList, ahead) + 1 : processList.end(),
      std::make_shared<Step>(Step{std::move(owner), name.text, ahead ? ahead->priority : 0, std::move(startAction),
                                  std::move(finishAction), std::move(checkLock)}));
}

void ProcessComponent::ExecuteProcess() {
  while (!Pause && !processList.empty()) {
    processEnd = false;
    const StepPtr head = processList.front();
    if (head->status == ProcessStatus::Playing) return Log::Warning("Execute First Process is Playing");
    if (head->status == ProcessStatus::Wait && head->owner.Alive()) return Begin(head);
    if (head->status == ProcessStatus::None) Log::Warning("Current process status is none");
    // Reached by a head that was ended early, was cancelled, or lost its owner while waiting. The
    // loop then tries the next one.
    Drop(head);
    Invoke(endProcessAction);
  }
  // Notes that a request came during the pause, so that OnUpdate can repeat it.
  if (Pause) processPaused = true;
  if (!Pause || !processList.empty()) processEnd = processList.empty();
}

void ProcessComponent::Begin(const StepPtr& step) {
  currentProcessName = step->name;
  Log::Info("Start process {0}", step->name);
  if (step->IsLocked()) Invoke(startProcessAction);
  // Set before the action runs, so a step that ends itself inside its start action counts as
  // Playing and moves the queue on.
  step->status = ProcessStatus::Playing;
  try {
    Invoke(step->startAction);
  } catch (const std::exception& failure) {
    Log::Warning("Start Process Exception:{0}", failure.what());
    // Moved past at once: no later request might come to drop it, and the map would wait behind it for good.
    if (step->status == ProcessStatus::Playing) End(step);
  }
}

bool ProcessComponent::EndProcess(const ProcessName& name) {
  const StepPtr step = Find([&](const Step& step) { return step.name == name.text; });
  if (step) End(step);
  return step != nullptr;
}

void ProcessComponent::End(const StepPtr& step) {
  Invoke(endProcessAction);
  if (step->status == ProcessStatus::None) Log::Warning("try end process status is none");
  // A waiting step keeps its place, marked End, and its finish action runs when it reaches the
  // head.
  if (std::exchange(step->status, ProcessStatus::End) != ProcessStatus::Playing) return;
  // The step itself, which is not the head when a higher one was registered while it played.
  Drop(step);
  ExecuteProcess();
}

void ProcessComponent::Drop(const StepPtr& step) {
  // Removed before the finish action runs, so that action sees a queue without this step and may
  // register others.
  std::erase(processList, step);
  currentProcessName.clear();
  if (std::exchange(step->status, ProcessStatus::None) != ProcessStatus::End) return;
  Log::Info("End process {0}", step->name);
  try {
    if (step->owner.Alive()) Invoke(step->finishAction);
  } catch (const std::exception& failure) {
    Log::Warning("End Process Exception:{0}", failure.what());
  }
}

bool ProcessComponent::Unregister(const ProcessName& name) {
  const StepPtr step =
      Find([&](const Step& step) { return step.name == name.text && step.status != ProcessStatus::Playing; });
  if (step) step->status = ProcessStatus::None;
  return step != nullptr;
}

int ProcessComponent::UnregisterAll() {
  const int count = Count();
  // Marked as well as removed: if a start action empties the queue and then throws, Begin sees
  // None and does not end the step again.
  for (const StepPtr& step : std::exchange(processList, {})) step->status = ProcessStatus::None;
  Invoke(endProcessAction);
  return count;
}

bool ProcessComponent::UnregisterAllUnlock() {
  Log::Info("注销所有不锁住的进程...............");
  for (const StepPtr& step : processList) {
    if (!step->IsLocked() && step->status != ProcessStatus::Playing) step->status = ProcessStatus::None;
  }
  Invoke(endProcessAction);
  return GetLockProcessInfo().has_value();
}

void ProcessComponent::Clear() {
  // The callbacks from SetProcessCallBack stay in place.
  processEnd = true;
  Pause = processPaused = false;
  processList.clear();
  currentProcessName.clear();
}

std::optional<ProcessInfo> ProcessComponent::GetProcessInfo(const ProcessName& name) const {
  const StepPtr step = Find([&](const Step& step) { return step.name == name.text; });
  return step ? std::optional(step->Info()) : std::nullopt;
}

std::optional<ProcessInfo> ProcessComponent::GetLockProcessInfo() const {
  const StepPtr step = Find(&Step::IsLocked);
  return step ? std::optional(step->Info()) : std::nullopt;
}

void ProcessComponent::SetProcessCallBack(Owner owner, Action onLockedStart, Action onEnd) {
  startProcessAction = Guarded(owner, std::move(onLockedStart));
  endProcessAction = Guarded(owner, std::move(onEnd));
}

void ProcessComponent::OnUpdate(float, float) {
  // Pause is tested first, so the noted request is not used up while the pause lasts.
  if (!Pause && std::exchange(processPaused, false)) ExecuteProcess();
}

ProcessComponent::StepPtr ProcessComponent::Find(const std::function<bool(const Step&)>& matches) const {
  const auto found = std::ranges::find_if(processList, [&](const StepPtr& step) { return matches(*step); });
  return found == processList.end() ? nullptr : *found;
}

}  // namespace pellor
