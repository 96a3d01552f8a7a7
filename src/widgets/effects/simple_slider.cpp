/*
 * Keeps a fraction, a count and a total in step and shows them on a slider and an optional label.
 * SetValue derives the count from the fraction, and SetCurrentNum the fraction from the count;
 * both end in Show. Animated fills go through SetValue on each step and finish through
 * SetCurrentNum.
 */
#include "widgets/effects/simple_slider.h"

#include <fmt/format.h>

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(SimpleSlider);

void SimpleSlider::Bind(Binder& bind) {
  slider = node->GetComponentInChildren<Slider>(Search::IncludeInactive);
  sliderText = node->GetComponentInChildren<Text>(Search::IncludeInactive);
  // The children found above serve as defaults that the layout may replace by name.
  bind.Optional("slider", slider);
  bind.Optional("sliderText", sliderText);
  // A slider on the same node would take "minValue" for the end of its range.
  bind("minFill", minValue);
  if (!slider) bind.Fail("a SimpleSlider needs a slider");
}

void SimpleSlider::SetValue(float fraction) {
  currentValue = fraction;
  currentNum = fraction * TotalNum;
  Show(true);
}

void SimpleSlider::SetCurrentNum(float count) {
  currentNum = count;
  Refresh();
}

void SimpleSlider::Refresh() {
  currentValue = TotalNum > 0 ? currentNum / TotalNum : 1;
  // With AllowExceedTotalNum the label may read past the total, such as 12 of 10.
  Show(!AllowExceedTotalNum);
}

void SimpleSlider::Show(bool capped) {
  // Lifts small progress to minValue on the slider alone: with 0.05, a value of 0.01 shows as
  // 0.05, while zero stays empty. currentValue keeps the true fraction.
  slider->SetValue(currentValue > 0 ? std::max(currentValue, minValue) : currentValue);
  // The cast drops the fraction, so 3.9 shows as 3.
  const auto count = static_cast<int>(capped ? std::min(currentNum, TotalNum) : currentNum);
  if (sliderText) sliderText->SetText(fmt::format("{0} / {1}", count, TotalNum));
}

Motion SimpleSlider::DOValue(float fraction, float seconds, Owner owner, Action completeAction) {
  return Fill(fraction, seconds, std::nullopt, std::move(owner), std::move(completeAction));
}

Motion SimpleSlider::DOValue(float targetNum, float totalNum, float seconds, Owner owner, Action completeAction) {
  // Set before the fill starts, as each step multiplies its fraction by this total.
  TotalNum = totalNum;
  // For 12 of 10 the bar fills to 1, and the real count of 12 is passed on for the end.
  const float fraction = totalNum > 0 ? std::min(targetNum / totalNum, 1.0f) : 1;
  return Fill(fraction, seconds, targetNum, std::move(owner), std::move(completeAction));
}

Motion SimpleSlider::Fill(float fraction, float seconds, std::optional<float> endNum, Owner owner,
                          Action completeAction) {
  anim.Kill();
  anim = Tween(this).Value(currentValue, fraction, seconds, [this](float value) { SetValue(value); });
  return anim.OnComplete(this, [=, this] {
    // Sets the given count exactly, free of rounding from the fraction and of the cap at 1. This
    // happens even if the owner has gone; only the callback is skipped then.
    SetCurrentNum(endNum.value_or(currentNum));
    if (owner.Alive()) Invoke(completeAction);
  });
}

}  // namespace pellor
