#include "widgets/overlays/black_bg_manager.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(BlackBgManager);

namespace {

constexpr float kFadeInFromAlpha = 0.7f;

}  // namespace

void BlackBgManager::Bind(Binder& bind) { BIND(clickButton, image, isLocked); }

void BlackBgManager::OnShow(float fadeTime, bool interactable, float bgAlpha) {
  if (isLocked) return;
  clickButton->interactable = interactable;
  Tween(image).Kill();
  Tween(node).Kill();
  node->alpha = 1;
  const bool fades = fadeTime > 0 && !node->ActiveSelf();
  image->color = WithAlpha(kBlack, fades ? kFadeInFromAlpha : bgAlpha);
  node->SetActive(true);
  if (fades) showFade = Tween(image).FadeTo(bgAlpha, fadeTime);
}

void BlackBgManager::OnHide(float fadeTime) {
  if (isLocked) return;
  clickButton->interactable = false;
  Tween(image).Kill();
  if (fadeTime <= 0) return node->SetActive(false);
  // The whole layer fades, so that a light or sunburst laid on the dimming goes with it rather than at its end.
  Tween(node).FadeTo(0, fadeTime).OnComplete(this, [this] {
    node->SetActive(false);
    node->alpha = 1;
    image->color = WithAlpha(kBlack, kRestingAlpha);
  });
}

}  // namespace pellor
