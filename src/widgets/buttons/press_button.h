#pragma once

#include "engine/ui/button.h"
#include "framework/sound/sound_type.h"

namespace pellor {

/// Whether a pressed button shrinks, swells or keeps still.
enum class BtnAnimType { Small, Big, None };

/// What the game's buttons share: a body that gives under the finger, and a sound.
class PressButton : public Button {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// The node with this id, or else the button's own.
  Ref<Node> body;
  SoundType soundType = SoundType::None;
  BtnAnimType btnAnimType = BtnAnimType::Small;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void ShowButtonAnimate(bool pressed);
  /// Stops the body's tweens and gives it the size that its layout did.
  void Settle();

 private:
  Vec2 restScale{1};
  bool held = false;
};

}  // namespace pellor
