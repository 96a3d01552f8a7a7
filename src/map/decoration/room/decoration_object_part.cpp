#include "map/decoration/room/decoration_object_part.h"

#include "engine/tween/tween.h"

namespace pellor {
namespace {

constexpr Color kShine{181 / 255.0f, 52 / 255.0f, 52 / 255.0f, 1};

/// A band far wider than the picture, standing on its middle, lights all of it evenly.
Material Shine(float alpha) {
  return {.shading = Shading::Highlight, .amount = 0.5f, .width = 10, .color = WithAlpha(kShine, alpha)};
}

}  // namespace

PELLOR_COMPONENT(DecorationObjectPart);

void DecorationObjectPart::Bind(Binder& bind) {
  BIND(effectRootForCharacterDisappear);
  pictures = node->GetComponentsInChildren<Picture>(Search::IncludeInactive);
}

void DecorationObjectPart::SetToRedShine() {
  shining.Cancel();
  Tween(this)
      .Value(1, 0.6f, 1, [this](float alpha) { SetMaterial(Shine(alpha)); })
      .SetLoops(kForever, LoopType::Yoyo)
      .OwnedBy(shining);
}

void DecorationObjectPart::SetToNormal() {
  shining.Cancel();
  SetMaterial({});
}

void DecorationObjectPart::SetMaterial(const Material& material) {
  for (Picture* picture : pictures) picture->material = material;
}

}  // namespace pellor
