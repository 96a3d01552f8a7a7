/*
 * Picks an objective that the level completed and drops a card for it in from above. ShowAnim
 * fills the two waiting lists and launches the routine that empties them, and ClearAnim stops that
 * routine and resets the card.
 */
#include "board/popups/well_done_task_control.h"

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "framework/data/data_node_component.h"
#include "framework/game_manager.h"
#include "framework/localization/glyphon_localize.h"
#include "league/objectives/objective_component.h"

namespace pellor {

PELLOR_COMPONENT(WellDoneTaskControl);

namespace {

constexpr Vec2 kAboveTheScreen{0, 600};

}  // namespace

void WellDoneTaskControl::Bind(Binder& bind) { BIND(TaskController); }

ObjectiveIds WellDoneTaskControl::GetData() {
  // The ids stored under this key are narrowed to those complete by now, which leaves out
  // objectives finished earlier.
  const auto openAtStart = GameManager::DataNode->GetData<ObjectiveIds>(kNoCompleteObjectiveIds);
  return GameManager::Objective->GetObjectiveCompleteIds(openAtStart);
}

void WellDoneTaskControl::ShowAnim() {
  ClearAnim();
  const ObjectiveIds completed = GetData();
  if (!completed.allTime.empty()) {
    // The highest id counts as the latest: all-time ids 3 and 7 give 7, and daily ones are then
    // passed over. The check for emptiness is needed, as max has no answer for an empty range.
    allTimeTaskList = {std::ranges::max(completed.allTime)};
  } else if (!completed.daily.empty()) {
    daliyTaskList = {std::ranges::max(completed.daily)};
  }
  Launch(playing, PlayAnim());
}

Routine WellDoneTaskControl::PlayAnim() {
  Node* card = TaskController->GetNode();
  const auto isAnyWaiting = [this] { return !daliyTaskList.empty() || !allTimeTaskList.empty(); };
  while (isAnyWaiting()) {
    const bool isAllTime = daliyTaskList.empty();
    std::vector<int>& waiting = isAllTime ? allTimeTaskList : daliyTaskList;
    const ObjectiveData* objective = GameManager::Objective->GetData(waiting.front(), isAllTime);
    // Removed before the null check, so an id without data is skipped instead of being tried
    // forever.
    waiting.erase(waiting.begin());
    if (!objective) continue;

    TaskController->Images.at(0)->SetSprite(GetObjectiveIconAddress(objective->Type));
    TaskController->GlyphonLocalizes.at(0)->SetParameterValue("Num", objective->TargetNum, false);
    TaskController->GlyphonLocalizes.at(0)->SetTerm(GetTitleTerm(objective->Type));
    card->anchoredPosition = kAboveTheScreen;
    card->SetActive(true);
    co_await Tween(card).AnchorMoveYTo(-130, 0.2f).SetEase(Ease::InSine);
    // The card slides away after a second only if another is waiting.
    if (isAnyWaiting()) co_await Tween(card).AnchorMoveXTo(-1400, 0.2f).SetDelay(1).SetEase(Ease::InOutSine);
  }
}

void WellDoneTaskControl::ClearAnim() {
  // The routine is cancelled before its lists are emptied and its card is hidden, so it cannot go
  // on with either.
  playing.Cancel();
  daliyTaskList.clear();
  allTimeTaskList.clear();
  Tween(TaskController).Kill();
  TaskController->GetNode()->SetActive(false);
}

}  // namespace pellor
