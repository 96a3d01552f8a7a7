#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {

/// How a popup springs in: a little too big, a little too small, then its own size, while its dimming fades in. Screens
/// that spring in the same way without being popups use these too.
inline constexpr ScaleStep kPopupSpringOver{1.03f, 0.12f}, kPopupSpringUnder{0.99f, 0.1f}, kPopupSpringBack{1, 0.1f};
inline constexpr float kPopupDimSeconds = 0.2f;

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
