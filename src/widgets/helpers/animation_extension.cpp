/*
 * Poses skeletons on their main clip and fills sliders while reporting a matching whole number.
 * The posing functions all go through `SetToMid`, which leaves a skeleton without clips alone.
 * `SilderFillTo` launches the `Fill` coroutine under its owner.
 */
#include "widgets/helpers/animation_extension.h"

#include "engine/core/time.h"

namespace pellor::AnimationExtension {
namespace {

constexpr float kFillPerSecond = 0.1f;

// Parameters are taken by value because the coroutine outlives the call that made it. From 0 to
// 0.5 with numbers 0 to 10, the fill takes five seconds and reports 5 at a value of 0.25.
Routine Fill(Ref<Slider> slider, float from, float to, int startInt, int endInt, Action onComplete,
             std::function<void(int)> onNumberChanged) {
  // Starting from `startInt` means that this number itself is not reported, and a number that
  // lasts several frames is reported once.
  int reported = startInt;
  const auto report = [&](int number) {
    if (std::exchange(reported, number) != number) Invoke(onNumberChanged, number);
  };
  slider->SetValueSilently(from);
  for (float value = from; value < to;) {
    co_await NextFrame();
    // The slider may go during the wait; the fill then ends without calling `onComplete`.
    if (!slider) co_return;
    value = std::min(value + kFillPerSecond * Time::Delta(), to);
    slider->SetValueSilently(value);
    report(startInt + static_cast<int>((value - from) / (to - from) * static_cast<float>(endInt - startInt)));
  }
  // Also serves a range with `from` at or above `to`, where the loop never runs.
  report(endInt);
  Invoke(onComplete);
}

}  // namespace

std::string GetActiveSkeletonName(const Skeleton& skeleton) {
  if (skeleton.HasClip("active")) return "active";
  const std::vector<std::string> names = skeleton.ClipNames();
  return names.empty() ? "" : names.back();
}

void SetToFirst(Skeleton& skeleton) { SetToMid(skeleton, 0); }

void SetToMid(Skeleton& skeleton, float time) {
  const std::string clip = GetActiveSkeletonName(skeleton);
  if (clip.empty()) return;
  skeleton.Play(clip);
  skeleton.SetTrackTime(time);
}

void SetToEnd(Skeleton& skeleton) { SetToMid(skeleton, skeleton.Duration(GetActiveSkeletonName(skeleton))); }

void SilderFillTo(Owner owner, Slider* slider, float startValue, float endValue, int startInt, int endInt,
                  Action onComplete, std::function<void(int)> onNumberChanged) {
  Launch(std::move(owner),
         Fill(slider, startValue, endValue, startInt, endInt, std::move(onComplete), std::move(onNumberChanged)));
}

}  // namespace pellor::AnimationExtension
