/*
 * Shows an on/off state with two nodes and a knob, the button's body. A tap changes nothing here:
 * OnPointerClick emits, and the listener calls back to change the state. SetStatus is the one
 * place that writes `isOn` and swaps the nodes, and ShowStatusChangeAnim adds the slide on top of
 * it.
 */
#include "widgets/buttons/switch_button.h"

#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"
#include "widgets/helpers/vantor_extension.h"

namespace pellor {
namespace {

constexpr float kSlideSeconds = 0.2f;

float KnobX(bool on) { return on ? 52 : -52; }

}  // namespace

PELLOR_COMPONENT(SwitchButton);

void SwitchButton::Bind(Binder& bind) {
  PressButton::Bind(bind);
  BIND(on, off, isOn);
  // The knob stays where the layout put it, because `moveKnob` is off by default.
  SetStatus(isOn);
}

void SwitchButton::SetStatus(bool setOn, bool moveKnob) {
  isOn = setOn;
  on->SetActive(isOn);
  off->SetActive(!isOn);
  if (moveKnob && body != node) VantorExtension::SetLocalPositionX(*body, KnobX(isOn));
}

void SwitchButton::ShowStatusChangeAnim(bool setOn, bool slide) {
  if (setOn == isOn) return;
  SetStatus(setOn);
  if (!slide || body == node) return;
  // No tap is accepted during the slide. The state and the two nodes have already changed, and
  // only the knob lags behind, crossing 104 units from one side to the other in 0.2 seconds.
  interactable = false;
  // A tween of the switch's own, because the release animation stops every tween of the body.
  const auto place = [knob = body](float x) { VantorExtension::SetLocalPositionX(*knob, x); };
  Tween(this).Value(body->LocalPosition().x, KnobX(isOn), kSlideSeconds, place).OnKill(this, [this] {
    interactable = true;
  });
}

void SwitchButton::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event)) return;
  // Unlike DelayButton, this reports at once, without a wait.
  onClick.Emit();
  if (soundType != SoundType::None) {
    Log::Debug("Play Audio:{0}", EnumName(soundType));
    SoundExtension::PlayAudio(soundType);
  }
  ShowButtonAnimate(false);
}

}  // namespace pellor
