#pragma once

#include "framework/ui/game_ui_component.h"

namespace pellor {

/// A popup. It springs in over a dimmed screen, and disappears while another popup lies over it.
class PopupMenuForm : public UIForm {
 public:
  void OnShow(const UserData& userData = {}) override;
  void OnReset() override;
  void OnHide() override;
  void OnCover() override;
  void OnReveal() override;

 protected:
  PopupMenuForm() { UIType = UIFormType::PopupUI; }

  void Bind(Binder& bind) override;

  /// The part that scales and the dimming. A layout may leave either out.
  Ref<Node> cachedTransform, bgImage;

 private:
  void PlayEntrance();
};

}  // namespace pellor
