#pragma once

#include "framework/ui/popup_menu_form.h"
#include "player/rewards/icons/task_fly_reward.h"
#include "player/slots/item_prompt_box.h"
#include "widgets/effects/simple_slider.h"
#include "widgets/lists/scroll_area.h"
#include "widgets/timers/clock_bar.h"

/// The clover event's popups.
namespace pellor {

/// Lists the chain of tasks, the last on top.
class MapTaskMenu final : public PopupMenuForm {
 public:
  bool CheckInitComplete() override { return scrollArea->CheckSpawnComplete(); }
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override { Hide(); }

  Ref<TextPromptBox> textPromptBox;
  Ref<ItemPromptBox> itemPromptBox;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  void ListTasks();
  void ShowCurrentTask();
  void OnRewardButtonClick();
  void HidePrompts();

  Ref<Button> closeButton, rewardButton, tipButton;
  Ref<ClockBar> clockBar;
  Ref<ScrollArea> scrollArea;
  Ref<SimpleSlider> slider;
  Ref<TaskFlyReward> taskReward;
};

/// Explains the event, and starts a new term if the last has ended.
class MapTaskUnlockMenu final : public PopupMenuForm {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<Button> playButton, closeButton;
  Ref<ClockBar> clockBar;
};

}  // namespace pellor
