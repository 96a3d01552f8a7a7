#pragma once

#include "engine/tween/tween.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/countdown_timer.h"

namespace pellor {

/// The home screen's way to the lucky wheel, with the ad cooldown and a dot while a spin is waiting.
class TurntableEntrance : public Component {
 public:
  /// Sets the little wheel turning now and then, until the entrance is next hidden.
  void StartRotate();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SetTimer();
  void SetWarningSign(bool adSpinReady);

  Ref<DelayButton> button;
  Ref<CountdownTimer> timer;
  Ref<Node> bodyImg, warningSign, caption;
  Motion sequence, dotDelay;
  Scope shown;
};

}  // namespace pellor
