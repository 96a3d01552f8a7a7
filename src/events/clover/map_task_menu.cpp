/*
 * Runs two popups of the clover event, both reading their state from the shared clover manager as
 * they open. The first lists the tasks as pooled rows beside the current task's progress and
 * prize, and hides once the term is over. The second starts a new term if the old one has ended,
 * before its clock begins. Each form passes its own updates on to its clock, and the first to its
 * list as well.
 */
#include "events/clover/map_task_menu.h"

#include <ranges>

#include "engine/scene/input.h"
#include "events/clover/collect_clover_task_manager.h"
#include "events/clover/map_task_column.h"
#include "framework/flow/process_component.h"

namespace pellor {

PELLOR_COMPONENT(MapTaskMenu);
PELLOR_COMPONENT(MapTaskUnlockMenu);

void MapTaskMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(textPromptBox, itemPromptBox, closeButton, rewardButton, tipButton, clockBar, scrollArea, slider, taskReward);
}

void MapTaskMenu::OnInit(const UserData& userData) {
  PopupMenuForm::OnInit(userData);
  closeButton->onClick.Set(opening, [this] { OnClose(); });
  rewardButton->onClick.Set(opening, [this] { OnRewardButtonClick(); });
  tipButton->onClick.Set(opening, [] { GameManager::UI->ShowUIForm<MapTaskUnlockMenu>(); });
  // The hide is deferred, so the set-up below still runs to its end first.
  if (Clover().IsTermOver()) Defer(opening, [this] { Hide(); });
  clockBar->StartCountdown(Clover().EndDate());
  clockBar->CountdownOver().Set(opening, [this] { Hide(); });
  HidePrompts();
  ListTasks();
  ShowCurrentTask();
}

void MapTaskMenu::ListTasks() {
  for (const auto& row : Clover().DataTable().GetRecentCollectCloverTaskDatas() | std::views::reverse) {
    scrollArea->AddColumnLast(std::make_unique<MapTaskScrollColumn>(scrollArea.Get(), row, this));
  }
  // Rows were added from last to first, so with tasks numbered 1 to 10 and task 3 current, 10 - 3
  // = 7 is the place of task 3 counted from 0 at the top.
  scrollArea->currentIndex = scrollArea->Count() - Clover().CurrentIndex();
  scrollArea->OnInit();
}

void MapTaskMenu::ShowCurrentTask() {
  const auto& task = Clover().CurrentTask();
  slider->GetNode()->Parent()->SetActive(task.has_value());
  if (!task) return;
  slider->TotalNum = static_cast<float>(task->TargetNum);
  slider->SetCurrentNum(static_cast<float>(Clover().Progress(Clover().TotalCollectNum())));
  taskReward->OnReset();
  taskReward->Init(task->Reward, task->RewardNum, 1, false);
  taskReward->GetNode()->SetActive(true);
}

void MapTaskMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
  clockBar->OnUpdate(elapseSeconds, realElapseSeconds);
  scrollArea->OnUpdate(elapseSeconds, realElapseSeconds);
  if (Input::Instance().TouchBegan()) HidePrompts();
}

void MapTaskMenu::OnRelease() {
  clockBar->OnReset();
  taskReward->OnRelease();
  scrollArea->OnRelease();
  itemPromptBox->OnRelease();
  PopupMenuForm::OnRelease();
}

// Does nothing without a current task or with fewer than two prizes. The pointer's shift grows
// with the list: two prizes give -80, three give -120.
void MapTaskMenu::OnRewardButtonClick() {
  const auto& task = Clover().CurrentTask();
  if (!task || task->Reward.size() < 2) return;
  itemPromptBox->Init(task->Reward, task->RewardNum);
  // The button is by the screen's edge.
  itemPromptBox->triangelOffset = -40 * static_cast<float>(task->Reward.size());
  itemPromptBox->ShowPromptBox(PromptBoxShowDirection::Down, rewardButton->GetNode()->WorldPosition());
}

// The offset is cleared too, because the rows show the same item box without setting it and would
// inherit the reward button's shift.
void MapTaskMenu::HidePrompts() {
  textPromptBox->HidePromptBox();
  itemPromptBox->HidePromptBox();
  itemPromptBox->triangelOffset = 0;
}

void MapTaskUnlockMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(playButton, closeButton, clockBar);
}

void MapTaskUnlockMenu::OnInit(const UserData& userData) {
  PopupMenuForm::OnInit(userData);
  for (const Ref<Button>& button : {playButton, closeButton}) button->onClick.Set(opening, [this] { OnClose(); });
  // The end date is set before the clock reads it below, so the countdown runs to the new end.
  // While a term is still running, nothing is reset and the popup only shows the time left.
  if (Clover().IsTermOver()) {
    Clover().SetEndDate();
    Clover().OnReset();
    Clover().AcceptTask();
  }
  clockBar->OnReset();
  clockBar->StartCountdown(Clover().EndDate());
}

void MapTaskUnlockMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
  clockBar->OnUpdate(elapseSeconds, realElapseSeconds);
}

// The process is ended even when the popup was opened from the list's tip button.
void MapTaskUnlockMenu::OnClose() {
  Hide();
  GameManager::Process->EndProcess("AutoShowBallEliminationTaskUnlockMenu");
}

}  // namespace pellor
