#pragma once

#include "framework/ui/ui_form.h"

namespace pellor {

/// What the coin and star bars share: they nest in a screen, and flinch when a reward lands on them.
class CounterBar : public UIForm {
 protected:
  void Bind(Binder& bind) override;
  void OnRelease() override;
  void PunchCoinBar();

 private:
  Ref<Node> punchEffect;
  /// Scaled in place of the root, whose size is the screen's to choose.
  Ref<Node> cachedTransform;
};

}  // namespace pellor
