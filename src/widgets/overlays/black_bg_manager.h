#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"

namespace pellor {

/// The black dimming behind a reward panel, which also catches its tap. The layout `BlackBg` is one.
class BlackBgManager : public Component {
 public:
  void OnShow(float fadeTime, bool interactable = true, float bgAlpha = kRestingAlpha);
  void OnHide(float fadeTime);
  /// Fading in.
  bool IsShowing() const { return showFade.Active(); }

  Ref<Button> clickButton;
  /// Ignores showing and hiding.
  bool isLocked = false;

 protected:
  void Bind(Binder& bind) override;

 private:
  static constexpr float kRestingAlpha = 0.9f;

  Ref<Picture> image;
  Motion showFade;
};

}  // namespace pellor
