/*
 * Runs the squeeze and the optional particles that the bars built on it share.
 */
#include "player/bars/counter_bar.h"

#include "engine/animation/particles.h"
#include "engine/tween/tween.h"

namespace pellor {

void CounterBar::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(cachedTransform);
  bind.Optional("punchEffect", punchEffect);
}

void CounterBar::OnRelease() {
  Tween(cachedTransform).Complete();
  UIForm::OnRelease();
}

void CounterBar::PunchCoinBar() {
  // Drops a squeeze still under way, so that quick landings do not overlap.
  Tween(cachedTransform).Kill();
  Tween(cachedTransform).ScaleThrough({{0.9f, 0.05f}, {1, 0.05f}});
  if (punchEffect) Particles::PlayAll(punchEffect.Get());
}

}  // namespace pellor
