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
  Tween(image).FadeTo(0, fadeTime).OnComplete(this, [this] {
    node->SetActive(false);
    image->color = WithAlpha(kBlack, kRestingAlpha);
  });
}

}  // namespace pellor
