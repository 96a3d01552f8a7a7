#include "map/decoration/room/decoration_object_part.h"

#include "engine/tween/tween.h"

namespace pellor {
namespace {

/// A warm sheen rather than a red tint: a soft slanted band of light crosses the item and rests, so that an item on
/// offer reads as shining whatever its own colour, and keeps that colour where the band is not.
constexpr Color kShine{1, 0.93f, 0.72f, 1};
constexpr float kShineStrength = 0.8f;
constexpr float kBandWidth = 0.55f;
constexpr float kBandSoftness = 0.9f;
constexpr float kSweepSeconds = 1.2f;
constexpr float kRestSeconds = 0.8f;

}  // namespace

PELLOR_COMPONENT(DecorationObjectPart);

void DecorationObjectPart::Bind(Binder& bind) {
  BIND(effectRootForCharacterDisappear);
  pictures = node->GetComponentsInChildren<Picture>(Search::IncludeInactive);
}

void DecorationObjectPart::SetToRedShine() {
  shining.Cancel();
  pulse = 1;
  sweep = 0;
  Tween(this)
      .Value(1, 0.6f, 1, [this](float alpha) { pulse = alpha, Shine(); })
      .SetLoops(kForever, LoopType::Yoyo)
      .OwnedBy(shining);
  Tween(this)
      .Sequence()
      .Append(Tween(this).Value(0, 1, kSweepSeconds, [this](float crossed) { sweep = crossed, Shine(); }))
      .AppendInterval(kRestSeconds)
      .SetLoops(kForever)
      .OwnedBy(shining);
}

void DecorationObjectPart::Shine() {
  SetMaterial({.shading = Shading::Highlight,
               .amount = sweep,
               .width = kBandWidth,
               .softness = kBandSoftness,
               .color = WithAlpha(kShine, pulse * kShineStrength)});
}

void DecorationObjectPart::SetToNormal() {
  shining.Cancel();
  SetMaterial({});
}

void DecorationObjectPart::SetMaterial(const Material& material) {
  for (Picture* picture : pictures) picture->material = material;
}

}  // namespace pellor
