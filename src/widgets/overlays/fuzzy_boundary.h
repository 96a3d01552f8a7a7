#pragma once

#include "framework/ui/ui_form.h"

namespace pellor {

/// The borders at both sides of the game on a screen wider than 9:16. It stays on top of its group.
class FuzzyBoundary : public UIForm {
 public:
  void OnDepthChanged(int uiGroupDepth, int depth) override;
};

}  // namespace pellor
