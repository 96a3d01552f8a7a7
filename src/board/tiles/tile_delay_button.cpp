/*
 * Runs a tile's press from touch to click: touching swells the body, lifting settles it, and a
 * click is emitted after `delayTime`. The animations move `body` alone, which leaves the node free
 * for its owner to move. While a click is pending, new presses and clicks are refused.
 */
#include "board/tiles/tile_delay_button.h"

#include "engine/core/random.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(TileDelayButton);

namespace {

constexpr float kSwaySeconds = 4;
constexpr float kShortestRelease = 0.12f;
constexpr float kLongestRelease = 0.36f;

/// The shapes of a held tile's sway and bob, and of its settling.
float HoverAnimationCurve(float t) { return std::sin(2 * kPi * t); }
// Two bobs to each sway: the curve is 0 at the start, 1 at a quarter, and 0 again at half.
float HoverAnimationCurve1(float t) { return (1 - std::cos(4 * kPi * t)) / 2; }
// Starts at 0, overshoots and ends at exactly 1. At t = 0.4 it gives 1.36, so a scale settling
// from 1.3 to 1 dips to about 0.89 first.
float NoHoverAnimationCurve(float t) { return 1 - (1 - t) * (1 - t) * std::cos(2.5f * kPi * t); }

}  // namespace

void TileDelayButton::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND(body, delayTime, IsRecordSiblingIndex);
  bind("SoundType", soundType);
  bind("BtnAnimType", btnAnimType);
}

void TileDelayButton::OnInit(Owner owner, Action action) {
  onClick.Set(std::move(owner), [this, action = std::move(action)] {
    SoundExtension::PlayAudio(soundType);
    VantorUtility::PlayerVibrator(EVibatorType::VeryShort);
    Invoke(action);
  });
}

void TileDelayButton::Settle() {
  pendingClick.Cancel();
  // The cancelled routine no longer reaches the line that clears this, and a flag left set would
  // refuse every later tap.
  isClickPending = false;
  pressedUnder = nullptr;
  Tween(body).Kill();
  body->scale = Vec2(1);
  body->rotation = 0;
  body->anchoredPosition = Vec2(0);
}

void TileDelayButton::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event) || isClickPending) return;
  // Doubles as the sign that a press was accepted; `OnPointerUp` does nothing while it is empty.
  pressedUnder = node->Parent();
  curSiblingIndex = node->SiblingIndex();
  if (IsRecordSiblingIndex) node->SetAsLastSibling();
  ShowHover();
}

void TileDelayButton::OnPointerUp(const PointerEvent&) {
  const Node* parent = std::exchange(pressedUnder, nullptr).Get();
  if (!parent) return;
  // The recorded index means something only among the siblings it was taken from.
  if (IsRecordSiblingIndex && parent == node->Parent()) node->SetSiblingIndex(curSiblingIndex);
  ShowRelease();
}

void TileDelayButton::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event) || isClickPending) return;
  ShowRelease();
  delayTime > 0 ? Launch(pendingClick, DelayClick()) : onClick.Emit();
}

Routine TileDelayButton::DelayClick() {
  isClickPending = true;
  co_await RealSeconds(delayTime);
  // Cleared before the click goes out, so that the handler finds the button ready for another tap.
  isClickPending = false;
  // Asked again because the tile may have been covered or given another role during the wait.
  if (interactable) onClick.Emit();
}

void TileDelayButton::ShowHover() {
  Tween tween(body);
  tween.Kill();
  if (btnAnimType == BtnAnimType::Small) tween.ScaleTo(0.88f, 0.1f);
  if (btnAnimType != BtnAnimType::Big) return;
  // The sway waits for the swell, 0.25 seconds in all, and then repeats until a release or
  // `Settle` kills it.
  tween.ScaleThrough({{1.4f, 0.2f, Ease::OutSine}, {1.3f, 0.05f, Ease::OutSine}}).OnComplete(this, [this] {
    Tween(body).MoveYTo(24, kSwaySeconds).SetEase(HoverAnimationCurve1).SetLoops(kForever);
    Tween(body).RotateTo(6, kSwaySeconds).SetEase(HoverAnimationCurve).SetLoops(kForever);
  });
}

void TileDelayButton::ShowRelease() {
  Tween tween(body);
  tween.Kill();
  body->anchoredPosition = Vec2(0);
  // Every release stands the tile upright, a click's too: a tile held until it swayed would otherwise reach the rack
  // tilted.
  tween.RotateTo(0, 0.1f);
  // The two axes come to rest at different times, which makes the tile wobble like jelly.
  for (const int axis : {0, 1}) {
    const float seconds = Random::Shared().Range(kShortestRelease, kLongestRelease);
    // Starts from the scale of this moment, so a release halfway through the swell does not jump.
    Motion settle = tween.Value(body->scale[axis], 1, seconds, [this, axis](float to) { body->scale[axis] = to; });
    btnAnimType == BtnAnimType::Big ? settle.SetEase(NoHoverAnimationCurve) : settle.SetEase(Ease::OutBack);
  }
}

}  // namespace pellor
