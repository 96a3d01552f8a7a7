#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/ui_form.h"
#include "player/rewards/icons/task_fly_reward.h"
#include "widgets/effects/simple_slider.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {

/// The clover bar for the map: the current task's progress and prize, and the time left. It also pays the tasks that
/// have been reached.
class MapTaskBarManager final : public UIForm {
 public:
  /// Plays what is new, as the map step `RefreshTaskBar`, and ends that step.
  void ShowTaskTargetGetAnim();
  /// Whether that would unlock the bar or pay a task.
  bool CheckIfLockProcess() const;
  void Refresh();
  void AnimTest() { Play(ShowTaskTargetGetAnimCor(2, 4, true)); }

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnReset() override {}
  void OnPause() override { taskBarButton->interactable = false; }
  void OnCover() override { OnPause(); }
  void OnResume() override { taskBarButton->interactable = true; }
  void OnReveal() override { OnResume(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void Redraw();
  void ShowTaskReward();
  void RestartSlider();
  void OnTimeOver();
  void OnAllTaskCompleted();
  void OnTaskBarClick();

  void Play(Routine animation);
  Routine ShowTaskTargetGetAnimCor(int lastKeyNum, int totalKeyNum, bool withClover);
  Routine FlyClover(int count);
  /// Gives its duration.
  float ShowSliderIncreaseAnim(int targetNum, int totalNum);
  Routine SwapTaskReward();
  Routine ShowTaskRewardGetAnim();
  Routine ShowMultTaskRewardGetAnim();
  Routine TaskRewardJumpToScreenCenter();
  Routine RewardChestJumpToScreenCenter();
  Routine TaskRewardJumpBack();
  Routine LockJumpToScreenCenter();
  /// Moves the prize above the reward panels, and back.
  void LendTaskReward();
  void TakeBackTaskReward();

  Ref<Node> bar, taskTargetImage, sliderText, taskCompleteText, lockGroup;
  Ref<Button> taskBarButton;
  Ref<SimpleSlider> slider;
  Ref<Text> flyText;
  Ref<GlyphonLocalize> lockBarText;
  Ref<Skeleton> lockSkeleton;
  Ref<ClockBar> clockBar;
  Ref<Node> targetFlyObject, taskRewardOriginPos;
  Ref<TaskFlyReward> taskReward;
  Ref<Node> rewardShowEffect, targetShowEffect, targetReachEffect, unlockEffect;
};

}  // namespace pellor
