#pragma once

#include "engine/ui/slider.h"
#include "framework/localization/glyphon_localize.h"
#include "platform/stand_in/stand_in_presenter.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// A full-screen test ad: it says what it is, counts down, and can be closed at any time.
class TestAdScreen final : public Component {
 public:
  /// `close` is told whether the countdown had ended.
  void Play(const TestAd& ad, float seconds, std::function<void(bool watched)> close);

 private:
  void Bind(Binder& bind) override;
  Routine CountDown(float seconds, bool rewarded);

  Ref<DelayButton> CloseAd_Btn;
  Ref<GlyphonLocalize> status, count;
  Ref<Slider> progress;
  Ref<Node> tick;
};

}  // namespace pellor
