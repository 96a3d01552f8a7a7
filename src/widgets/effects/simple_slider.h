#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace pellor {

/// A progress bar with a "3 / 10" label: `<Bar class="SimpleSlider"/>`.
class SimpleSlider : public Component {
 public:
  /// The filled fraction.
  float Value() const { return currentValue; }
  void SetValue(float fraction);
  float CurrentNum() const { return currentNum; }
  void SetCurrentNum(float count);
  /// Shows `CurrentNum` of `TotalNum`; a total of 0 is a full bar.
  void Refresh();

  /// Both replace a fill that is under way.
  Motion DOValue(float fraction, float seconds, Owner owner = {}, Action completeAction = {});
  Motion DOValue(float targetNum, float totalNum, float seconds, Owner owner = {}, Action completeAction = {});
  void OnReset() { anim.Kill(); }

  float TotalNum = 0;
  bool AllowExceedTotalNum = false;

 protected:
  void Bind(Binder& bind) override;

 private:
  Motion Fill(float fraction, float seconds, std::optional<float> endNum, Owner owner, Action completeAction);
  void Show(bool capped);

  Ref<Slider> slider;
  Ref<Text> sliderText;
  /// The least fill that shows for any progress at all.
  float minValue = 0;
  float currentValue = 0;
  float currentNum = 0;
  Motion anim;
};

}  // namespace pellor
