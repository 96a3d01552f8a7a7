#pragma once

#include "framework/ui/ui_form.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/countdown_timer.h"

namespace pellor {

/// The beanstalk's button on the home screen, with the streak and the time left. It decides for itself when to show.
class ClimbBeanstalkEntrance final : public UIForm {
 public:
  /// Queues the flight of the last win into the button, if one is waiting.
  void FlyReward();

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDepthChanged(int, int) override {}

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void UpdateBtnActiveSelfAndNumText();
  void ShowStreak(int streak) { winStreakNumText->SetText(std::to_string(streak)); }
  void SetTimer();
  void OnButtonClick();

  Ref<Text> winStreakNumText;
  Ref<DelayButton> button;
  Ref<CountdownTimer> countdownTimer;
  Ref<Node> Caption;
};

}  // namespace pellor
