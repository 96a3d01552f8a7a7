#pragma once

#include <functional>
#include <string>

#include "engine/animation/skeleton.h"
#include "engine/ui/slider.h"

/// Posing a character on its main clip, and filling a slider by count.
namespace pellor::AnimationExtension {

/// "active" when there is such a clip, else the last one; empty when there is none.
std::string GetActiveSkeletonName(const Skeleton& skeleton);
inline bool IsSkeletonAnimNameExist(const Skeleton& skeleton, std::string_view name) { return skeleton.HasClip(name); }

/// These play that clip once: from its start, from a time, or already at its last pose.
void SetToFirst(Skeleton& skeleton);
void SetToMid(Skeleton& skeleton, float time);
void SetToEnd(Skeleton& skeleton);

/// Fills by a tenth each second, reporting each whole number between `startInt` and `endInt` as it is passed.
void SilderFillTo(Owner owner, Slider* slider, float startValue, float endValue, int startInt, int endInt,
                  Action onComplete, std::function<void(int)> onNumberChanged);

}  // namespace pellor::AnimationExtension
