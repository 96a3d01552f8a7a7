#pragma once

#include "framework/ui/ui_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Swallows every touch while a locked map step runs. Should the step hang, three quick taps lift it.
class GlobalMaskPanel : public UIForm {
 public:
  bool IsAutoRelease() const override { return false; }
  void OnShow(const UserData& userData = {}) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnReset() override;
  void OnClose() override { Hide(); }

 protected:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

 private:
  Ref<DelayButton> blackBG;
  int recordClickCount = 0;
  /// When the present window for counting taps began; 0 before the first.
  double recordTime = 0;
  double initTime = 0;
};

/// Asks for the mask.
struct ShowGlobalMaskArgs {};

}  // namespace pellor
