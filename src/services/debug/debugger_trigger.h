#pragma once

#include "engine/scene/input.h"

namespace pellor {

/// Makes its node a secret touch target. Its tenth tap, and every one after, opens the debugger window.
class DebuggerTrigger final : public Component, public PointerHandler {
 public:
  void TriggerClick();
  void OnPointerClick(const PointerEvent&) override { TriggerClick(); }

 private:
  int debugClickTime = 0;
};

}  // namespace pellor
