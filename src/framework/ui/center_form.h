#pragma once

#include "framework/ui/game_ui_component.h"

namespace pellor {

/// A full-screen form. Only the top one is seen: it hides when another covers it, and shows again when revealed.
class CenterForm : public UIForm {
 public:
  void OnHide() override;
  void OnCover() override;
  void OnReveal() override;
};

}  // namespace pellor
