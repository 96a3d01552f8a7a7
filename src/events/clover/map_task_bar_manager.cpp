/*
 * Draws the clover task bar on the map and plays its animations, from the unlocking to the
 * collecting of prizes. ShowTaskTargetGetAnim picks the routine to play, and the map's refresh
 * step ends when that routine is done, or at once if there is nothing to play. The saved
 * LastCollectNum is what the bar has shown, and its distance from TotalCollectNum is what still
 * has to fly in. The prize icon moves to the reward area while a single prize is collected and has
 * to be taken back afterwards.
 */
#include "events/clover/map_task_bar_manager.h"

#include "engine/animation/particles.h"
#include "engine/scene/screen.h"
#include "events/clover/collect_clover_task_manager.h"
#include "events/clover/map_task_menu.h"
#include "framework/flow/process_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "widgets/effects/object_shaker.h"

namespace pellor {

PELLOR_COMPONENT(MapTaskBarManager);

namespace {

constexpr int kAbovePopups = 20;
/// How high the task's reward rises on its jump to the middle of the screen, for each unit it starts above it: a
/// little over two thirds, so that it arcs up before it drops in.
constexpr float kJumpRisePerHeight = 0.6933333f;

int LevelsPastOpening() { return GameManager::PlayerData->NowLevel() - CollectCloverTaskManager::OpenLevel(); }
// True just at the opening level itself. Past it the bar counts as open, even if the unlocking was
// never played.
bool IsDueToUnlock() { return LevelsPastOpening() == 0 && !Clover().UnlockMapTaskBar(); }
bool IsTallScreen() { return Node::Root()->Size().y > kReferenceSize.y; }
int Target() { return Clover().CurrentTask()->TargetNum; }
// Progress leaves out earlier tasks: with targets of 5 and 10, the second task is reached at a
// total of 15.
bool IsReached(int total) { return Clover().CurrentTask() && Clover().Progress(total) >= Target(); }

/// A term's first clovers count as already shown.
int ShownTotal() {
  // Reading this can also save: with nothing shown and a total of 8, it stores and returns 8, so
  // those clovers do not fly in.
  if (Clover().LastCollectNum() <= 0) Clover().SetLastCollectNum(Clover().TotalCollectNum());
  return Clover().LastCollectNum();
}

/// A landing: flat by `squash`, tall by `stretch`, and back to `size`.
Motion Bounce(const Ref<Node>& part, float size, float squash, float stretch, float stepSeconds) {
  // With size 2, squash 0.14 and stretch 0.06 the scale goes to 2.14 by 1.86, then 1.94 by 2.06,
  // then 2. The whole takes three steps, which callers have to allow for if they do not await it.
  Tween tween(part);
  return tween.Sequence()
      .Append(tween.ScaleTo({size + squash, size - squash}, stepSeconds))
      .Append(tween.ScaleTo({size - stretch, size + stretch}, stepSeconds))
      .Append(tween.ScaleTo(size, stepSeconds));
}

Routine CollectRewards(RewardPanelType panel, RewardShowOptions options = {}) {
  const Scope waiting;
  // The callback writes to this local, so the routine must stay alive until the panel has reported
  // back.
  bool collected = false;
  RewardManager::Instance().ShowNeedGetRewards(
      waiting, panel, false, [&collected] { collected = true; }, {}, {}, std::move(options));
  while (!collected) co_await NextFrame();
}

Routine AsMapStep(Routine animation) {
  co_await animation;
  GameManager::Process->EndProcess(ProcessType::RefreshTaskBar);
}

}  // namespace

void MapTaskBarManager::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(bar, taskTargetImage, taskCompleteText, lockGroup, taskBarButton, slider, flyText, lockBarText, lockSkeleton,
       clockBar, targetFlyObject, taskRewardOriginPos, taskReward, rewardShowEffect, targetShowEffect,
       targetReachEffect, unlockEffect);
  bind("slider/Label", sliderText);
}

void MapTaskBarManager::OnInit(const UserData& userData) {
  UIForm::OnInit(userData);
  taskBarButton->interactable = true;
  taskBarButton->onClick.Set(opening, [this] { OnTaskBarClick(); });
  Redraw();
}

void MapTaskBarManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
  clockBar->OnUpdate(elapseSeconds, realElapseSeconds);
}

void MapTaskBarManager::OnRelease() {
  // Stops the movements first, so that none of them goes on changing a node after it has been
  // reset below.
  for (Node* part : {targetFlyObject.Get(), taskReward->GetNode(), lockSkeleton->GetNode()}) Tween(part).Kill();
  targetFlyObject->SetActive(false);
  bar->sortingOrder = 0;
  taskReward->OnRelease();
  // The bar may be released while its icon is still lent to the reward area.
  TakeBackTaskReward();
  slider->OnReset();
  clockBar->OnReset();
  UIForm::OnRelease();
}

void MapTaskBarManager::Redraw() {
  const bool locked = LevelsPastOpening() < 0 || IsDueToUnlock();
  lockGroup->SetActive(locked);
  lockSkeleton->GetNode()->SetActive(locked);
  clockBar->GetNode()->SetActive(!locked);
  // Everything is hidden first, and the state found below shows its own parts again.
  for (Node* part : {sliderText.Get(), taskCompleteText.Get(), taskReward->GetNode()}) part->SetActive(false);
  if (locked) {
    lockBarText->SetParameterValue("LevelNum", CollectCloverTaskManager::OpenLevel() - 1);
    // The unlocking leaves the lock enlarged in the middle of the screen, so a bar that is drawn
    // locked again has to put it back.
    lockSkeleton->SetToSetupPose();
    lockSkeleton->GetNode()->SetLocalPosition({0, 0});
    lockSkeleton->GetNode()->scale = Vec2(1);
    slider->SetValue(0);
    return;
  }

  if (Clover().CheckAllTaskComplete()) {
    OnAllTaskCompleted();
  } else if (Clover().CurrentTask()) {
    ShowTaskReward();
    sliderText->SetActive(true);
    Refresh();
  }
  // Last, so that an ended term hides the prize that its open task has just shown.
  if (Clover().IsTermOver()) return OnTimeOver();
  clockBar->OnReset();
  clockBar->StartCountdown(Clover().EndDate());
  clockBar->CountdownOver().Set(opening, [this] { OnTimeOver(); });
}

void MapTaskBarManager::Refresh() {
  if (!Clover().CurrentTask()) return;
  // Positive when the shown total lies before the start of the current task. With task 2 starting
  // at 5 and 3 shown, it is 2: the shown total rises to 5, the collected total to at least 5, and
  // the slider starts at 0.
  const int shortfall = -Clover().Progress(ShownTotal());
  if (Target() != 0 && shortfall > 0) {
    Clover().SetLastCollectNum(ShownTotal() + shortfall);
    Clover().SetTotalCollectNum(std::max(Clover().TotalCollectNum(), ShownTotal()));
  }
  slider->TotalNum = static_cast<float>(Target());
  slider->SetCurrentNum(Target() == 0 ? 0 : static_cast<float>(Clover().Progress(ShownTotal())));
}

void MapTaskBarManager::ShowTaskReward() {
  // The scale is carried across the reset, because SwapTaskReward and TaskRewardJumpBack shrink
  // the icon to 0 before the change and let it grow afterwards.
  const Vec2 scale = taskReward->GetNode()->scale;
  taskReward->OnReset();
  taskReward->Init(Clover().CurrentTask()->Reward, Clover().CurrentTask()->RewardNum, 1, false);
  taskReward->GetNode()->scale = scale;
  taskReward->GetNode()->SetActive(true);
}

void MapTaskBarManager::RestartSlider() {
  slider->OnReset();
  // Needs a current task, since Target reads from it without a check.
  slider->TotalNum = static_cast<float>(Target());
  slider->SetCurrentNum(0);
}

void MapTaskBarManager::OnTimeOver() {
  taskReward->GetNode()->SetActive(false);
  clockBar->SetFinishState();
}

void MapTaskBarManager::OnAllTaskCompleted() {
  slider->SetValue(1);
  taskCompleteText->SetActive(true);
  sliderText->SetActive(false);
  taskReward->GetNode()->SetActive(false);
}

void MapTaskBarManager::OnTaskBarClick() {
  if (LevelsPastOpening() >= 0) {
    OnPause();
    // Both callbacks resume the bar, so whichever of them is called, it does not stay paused.
    GameManager::UI->ShowUIForm<MapTaskMenu>(
        opening, [this](MapTaskMenu&) { OnResume(); }, [this] { OnResume(); });
  } else if (auto* shaker = lockSkeleton->GetNode()->GetComponent<ObjectShaker>()) {
    shaker->OnReset();
    shaker->OnInit();
  }
}

bool MapTaskBarManager::CheckIfLockProcess() const { return IsDueToUnlock() || IsReached(Clover().TotalCollectNum()); }

void MapTaskBarManager::ShowTaskTargetGetAnim() {
  if (Clover().CurrentTask()) {
    if (IsDueToUnlock()) {
      // Saved before the animation starts: an interrupted unlocking is not repeated, and the
      // Redraw inside it already finds the bar open.
      Clover().SetUnlockMapTaskBar(true);
      return Play(LockJumpToScreenCenter());
    }
    const int last = ShownTotal(), total = Clover().TotalCollectNum();
    // The clovers count as shown before they fly, so an interrupted flight is not repeated. A
    // reached task is still found next time, because IsReached looks at the collected total.
    if (last < total) Clover().SetLastCollectNum(total);
    if (last < total || IsReached(total)) return Play(ShowTaskTargetGetAnimCor(last, total, last < total));
  }
  GameManager::Process->EndProcess(ProcessType::RefreshTaskBar);
}

void MapTaskBarManager::Play(Routine animation) { Launch(opening, AsMapStep(std::move(animation))); }

Routine MapTaskBarManager::ShowTaskTargetGetAnimCor(int lastKeyNum, int totalKeyNum, bool withClover) {
  if (withClover) co_await FlyClover(totalKeyNum - lastKeyNum);

  int reached = 0;
  // Take targets of 5, 10 and 15 from task 1. A total of 8 finishes one task and leaves the loop
  // early, so its prize gets its own jump. A total of 16 finishes two: the prizes queue up, the
  // slider then moves to 1 of 15, and one panel shows both.
  while (IsReached(totalKeyNum)) {
    ++reached;
    co_await Seconds(ShowSliderIncreaseAnim(Target(), Target()));
    // Queued before AcceptNextTask, which replaces the task that holds these rewards.
    RewardManager::Instance().AddNeedGetReward(Clover().CurrentTask()->Reward, Clover().CurrentTask()->RewardNum);
    Particles::PlayAll(rewardShowEffect.Get());
    // Leaving here skips the swap, so the icon still shows the finished task's prize for
    // ShowTaskRewardGetAnim.
    if (!Clover().AcceptNextTask() || (reached == 1 && !IsReached(totalKeyNum))) break;
    co_await SwapTaskReward();
    RestartSlider();
  }

  if (reached == 1) {
    co_await ShowTaskRewardGetAnim();
    co_return;
  }
  if (Clover().CurrentTask() && Target() > 0) {
    const float seconds = ShowSliderIncreaseAnim(Clover().Progress(totalKeyNum), Target());
    co_await Seconds(reached == 0 ? seconds + 0.2f : seconds);
  }
  if (reached > 1) co_await ShowMultTaskRewardGetAnim();
}

Routine MapTaskBarManager::FlyClover(int count) {
  // Lifts the bar for the flight. The order is set back after the landing, or by OnRelease if the
  // flight is cut short.
  bar->sortingOrder = kAbovePopups;
  targetFlyObject->SetWorldPosition(Screen::ViewportToWorld({0.5f, 0.52f}));
  targetFlyObject->scale = Vec2(1);
  targetFlyObject->SetActive(true);
  flyText->SetText(std::to_string(count));
  flyText->GetNode()->alpha = 1;

  Tween clover(targetFlyObject);
  co_await clover.ScaleTo(2.3f, 0.13f);
  Particles::PlayAll(targetShowEffect.Get());
  // Not awaited: its 0.28 seconds fit into the half second of waiting below.
  clover.ScaleThrough({{1.7f, 0.12f}, {2.05f, 0.08f}, {2, 0.08f}});
  co_await Seconds(0.5f);
  Tween(flyText->GetNode()).FadeTo(0, 0.4f).SetDelay(0.1f).OwnedBy(opening);
  // Delay and shrinking add up to 0.65 seconds, so the clover reaches its smallest size just as it
  // lands.
  clover.ScaleTo(0.5f, 0.6f).SetDelay(0.05f);
  co_await clover.WorldJumpTo(taskTargetImage->WorldPosition(), IsTallScreen() ? -0.6f : -0.45f, 1, 0.65f);
  targetFlyObject->SetActive(false);
  Particles::PlayAll(targetReachEffect.Get());
  bar->sortingOrder = 0;
}

float MapTaskBarManager::ShowSliderIncreaseAnim(int targetNum, int totalNum) {
  const auto part = static_cast<float>(targetNum), whole = static_cast<float>(totalNum);
  // A task without a target counts as full, which also avoids dividing by zero.
  const float fraction = totalNum > 0 ? std::min(part / whole, 1.0f) : 1;
  // A whole bar would take 3 seconds, held between 0.3 and 0.9. Going from empty to a quarter
  // takes 0.75 seconds, and a step back takes the shortest time.
  const float seconds = std::clamp((fraction - slider->Value()) * 3, 0.3f, 0.9f);
  slider->DOValue(part, whole, seconds).SetEase(Ease::InOutSine);
  return seconds;
}

Routine MapTaskBarManager::SwapTaskReward() {
  const Motion vanishing = Tween(taskReward).ScaleThrough({{1.1f, 0.2f}, {0, 0.2f}});
  // The old prize has to be gone before ShowTaskReward changes the icon, or the change would be
  // seen.
  co_await vanishing;
  ShowTaskReward();
  Tween(taskReward).ScaleThrough({{1.05f, 0.2f}, {1, 0.13f}});
  co_await Seconds(0.3f);
}

Routine MapTaskBarManager::ShowTaskRewardGetAnim() {
  co_await NextFrame();
  LendTaskReward();
  if (taskReward->IsChest()) {
    co_await RewardChestJumpToScreenCenter();
  } else {
    co_await TaskRewardJumpToScreenCenter();
  }
  // AcceptNextTask has already run, so this is the task after the one whose prize was just
  // collected.
  if (Clover().CurrentTask()) {
    RestartSlider();
    co_await TaskRewardJumpBack();
  } else {
    TakeBackTaskReward();
    OnAllTaskCompleted();
  }
}

Routine MapTaskBarManager::ShowMultTaskRewardGetAnim() {
  // The prizes queued by the loop are shown together, and the icon stays on the bar.
  co_await CollectRewards(RewardPanelType::DefaultRewardPanel);
  if (!Clover().CurrentTask()) OnAllTaskCompleted();
}

Routine MapTaskBarManager::TaskRewardJumpToScreenCenter() {
  RewardManager& rewards = RewardManager::Instance();
  // Lent to the reward area, which may put it away meanwhile.
  const Ref<Node> icon = taskReward->GetNode();
  rewards.AddRewardFlyObject(taskReward.Get());
  Tween(icon).ScaleTo(2, 0.5f);
  Tween(icon).WorldJumpTo({0, 0}, kJumpRisePerHeight * icon->WorldPosition().y, 1, 0.65f).SetEase(Ease::InOutQuad);
  // The growing is over after 0.5 seconds, so the bounce does not compete with it for the scale.
  // It begins 0.05 seconds before the jump ends.
  co_await Seconds(0.6f);
  Bounce(icon, 2, 0.14f, 0.06f, 0.13f);
  taskReward->ShowRewardBgEffect();
  co_await CollectRewards(RewardPanelType::DefaultRewardPanel, {.clearDimming = true});
}

Routine MapTaskBarManager::RewardChestJumpToScreenCenter() {
  const auto hideChest = [this] { taskReward->GetNode()->SetActive(false); };
  // The chest stays visible on its way and is hidden when the panel starts to show.
  co_await CollectRewards(RewardPanelType::MapTaskChestRewardPanel, {.onPanelStartShow = hideChest});
}

Routine MapTaskBarManager::TaskRewardJumpBack() {
  const Ref<Node> icon = taskReward->GetNode();
  co_await Seconds(0.3f);
  // ShowTaskReward makes the icon visible but keeps its scale, so at 0 the new prize cannot flash
  // up before it has been moved to the middle.
  icon->scale = Vec2(0);
  ShowTaskReward();
  icon->SetWorldPosition({0, 0});
  taskReward->ShowRewadShowEffect();
  Tween(icon).ScaleThrough({{2.1f, 0.15f}, {1.95f, 0.15f}, {2, 0.15f}});
  co_await Seconds(0.6f);
  Tween(icon).ScaleTo(1, 0.5f);
  Tween(icon).WorldJumpTo(taskRewardOriginPos->WorldPosition(), 0.1f, 1, 0.7f);
  co_await Seconds(0.65f);
  Bounce(icon, 1, 0.08f, 0.03f, 0.12f);
  Particles::PlayAll(rewardShowEffect.Get());
  // The bounce takes 0.36 seconds and must be over before TakeBackTaskReward sets the scale and
  // position.
  co_await Seconds(0.4f);
  TakeBackTaskReward();
  // Fills the slider with what is left over for the new task. The 0 goes unused, as no clover
  // flies this time.
  co_await ShowTaskTargetGetAnimCor(0, Clover().TotalCollectNum(), false);
}

Routine MapTaskBarManager::LockJumpToScreenCenter() {
  Node* lock = lockSkeleton->GetNode();
  co_await Seconds(0.4f);
  bar->sortingOrder = kAbovePopups;
  Tween(lock).ScaleTo(2, 0.5f);
  Tween(lock).WorldJumpTo({0, 0}, IsTallScreen() ? 0.62f : 0.52f, 1, 0.65f).SetEase(Ease::InOutSine);
  co_await Seconds(0.6f);
  Bounce(lock, 2, 0.14f, 0.07f, 0.12f);
  // Lets the bounce of 0.36 seconds finish before the lock starts its own animation.
  co_await Seconds(0.4f);
  lockSkeleton->Play("idle");
  co_await Seconds(0.45f);
  Particles::PlayAll(unlockEffect.Get());
  co_await Seconds(0.45f);
  lockGroup->SetActive(false);
  co_await Seconds(0.2f);
  Redraw();
  // Redraw has just shown the prize of an open task, so it is shrunk at once to let it pop up from
  // nothing.
  taskReward->GetNode()->scale = Vec2(0);
  Tween(taskReward).ScaleThrough({{1.1f, 0.2f}, {1, 0.2f}});
  Particles::PlayAll(rewardShowEffect.Get());
  co_await Seconds(0.5f);
  bar->sortingOrder = 0;
}

void MapTaskBarManager::LendTaskReward() {
  taskReward->GetNode()->SetParent(RewardManager::Instance().GetRewardArea()->GetNode(), true);
}

void MapTaskBarManager::TakeBackTaskReward() {
  Node* icon = taskReward->GetNode();
  taskReward->HideRewardShowEffect();
  // The parent comes first, because the position set next is relative to it. The method also does
  // no harm to an icon that was not lent, as OnRelease needs.
  icon->SetParent(taskRewardOriginPos.Get());
  icon->SetLocalPosition({0, 0});
  icon->scale = Vec2(1);
}

}  // namespace pellor
