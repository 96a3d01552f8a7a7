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

/// A smooth curve through evenly spaced samples; without any, a straight line.
std::function<float(float)> Through(std::vector<float> samples) {
  if (samples.size() < 2) samples = {0, 1};
  return [samples = std::move(samples)](float t) {
    const int last = static_cast<int>(samples.size()) - 1;
    const int index = static_cast<int>(t * last);
    const auto at = [&](int offset) { return samples[std::clamp(index + offset, 0, last)]; };
    const float f = t * last - index;
    const float leaving = (at(1) - at(-1)) / 2, arriving = (at(2) - at(0)) / 2, rise = at(1) - at(0);
    return at(0) + f * (leaving + f * (3 * rise - 2 * leaving - arriving + f * (leaving + arriving - 2 * rise)));
  };
}

}  // namespace

void TileDelayButton::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND(body, delayTime, IsRecordSiblingIndex, HoverAnimationCurve, HoverAnimationCurve1, NoHoverAnimationCurve);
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
  isClickPending = false;
  pressedUnder = nullptr;
  Tween(body).Kill();
  body->scale = Vec2(1);
  body->rotation = 0;
  body->anchoredPosition = Vec2(0);
}

void TileDelayButton::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event) || isClickPending) return;
  pressedUnder = node->Parent();
  curSiblingIndex = node->SiblingIndex();
  if (IsRecordSiblingIndex) node->SetAsLastSibling();
  ShowHover();
}

void TileDelayButton::OnPointerUp(const PointerEvent&) {
  const Node* parent = std::exchange(pressedUnder, nullptr);
  if (!parent) return;
  if (IsRecordSiblingIndex && parent == node->Parent()) node->SetSiblingIndex(curSiblingIndex);
  ShowRelease();
}

void TileDelayButton::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event) || isClickPending) return;
  delayTime > 0 ? Launch(pendingClick, DelayClick()) : onClick.Emit();
}

Routine TileDelayButton::DelayClick() {
  isClickPending = true;
  co_await RealSeconds(delayTime);
  isClickPending = false;
  if (interactable) onClick.Emit();
}

void TileDelayButton::ShowHover() {
  Tween tween(body);
  tween.Kill();
  if (btnAnimType == BtnAnimType::Small) tween.ScaleTo(0.88f, 0.1f);
  if (btnAnimType != BtnAnimType::Big) return;
  tween.ScaleThrough({{1.4f, 0.2f, Ease::OutSine}, {1.3f, 0.05f, Ease::OutSine}}).OnComplete(this, [this] {
    Tween(body).MoveYTo(24, kSwaySeconds).SetEase(Through(HoverAnimationCurve1)).SetLoops(kForever);
    Tween(body).RotateTo(6, kSwaySeconds).SetEase(Through(HoverAnimationCurve)).SetLoops(kForever);
  });
}

void TileDelayButton::ShowRelease() {
  Tween tween(body);
  tween.Kill();
  body->anchoredPosition = Vec2(0);
  tween.RotateTo(0, 0.1f);
  // The two axes come to rest at different times, which makes the tile wobble like jelly.
  for (const int axis : {0, 1}) {
    const float seconds = Random::Shared().Range(kShortestRelease, kLongestRelease);
    Motion settle = tween.Value(body->scale[axis], 1, seconds, [this, axis](float to) { body->scale[axis] = to; });
    btnAnimType == BtnAnimType::Big ? settle.SetEase(Through(NoHoverAnimationCurve)) : settle.SetEase(Ease::OutBack);
  }
}

}  // namespace pellor
