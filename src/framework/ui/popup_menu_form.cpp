/*
 * Springs a popup in whenever it is shown with its node off, and leaves the scale of one that is
 * already visible alone. A cover that switches the node off therefore makes the next reveal play
 * the entrance again.
 */
#include "framework/ui/popup_menu_form.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"

namespace pellor {

void PopupMenuForm::Bind(Binder& bind) {
  UIForm::Bind(bind);
  bind.Optional("cachedTransform", cachedTransform);
  bind.Optional("bgImage", bgImage);
}

void PopupMenuForm::OnShow(const UserData& userData) {
  if (node->ActiveInHierarchy()) {
    // One that opened beneath a newer popup had no entrance to bring its dimming in.
    if (bgImage && !Tween(bgImage).IsTweening()) bgImage->alpha = 1;
    return UIForm::OnShow(userData);
  }
  PlayEntrance();
  node->SetActive(true);
  SoundExtension::PlayUIOpenSound();
}

void PopupMenuForm::PlayEntrance() {
  if (cachedTransform) {
    Tween body(cachedTransform);
    // A spring cut short could leave an odd scale, so it is killed and the size put back to 1
    // first. The form counts as available after 0.12 + 0.1 = 0.22 seconds, before the last step
    // settles it.
    body.Kill();
    cachedTransform->scale = Vec2(1);
    body.Sequence()
        .Append(body.ScaleTo(kPopupSpringOver.scale, kPopupSpringOver.seconds))
        .Append(body.ScaleTo(kPopupSpringUnder.scale, kPopupSpringUnder.seconds))
        .AppendCallback(this, [this] { isAvailable = true; })
        .Append(body.ScaleTo(kPopupSpringBack.scale, kPopupSpringBack.seconds));
  }
  if (bgImage) {
    Tween(bgImage).Kill();
    bgImage->alpha = 0.01f;
    Tween(bgImage).FadeTo(1, kPopupDimSeconds);
  }
}

void PopupMenuForm::OnReset() {
  Tween(cachedTransform).Kill();
  UIForm::OnReset();
}

void PopupMenuForm::OnHide() {
  OnReset();
  Tween(bgImage).Kill();
  if (bgImage) bgImage->alpha = 0;
  if (cachedTransform) cachedTransform->scale = Vec2(1);
  node->SetActive(false);
  // The count is zero only once this form has left the group, so the sound marks the last popup
  // going, not each one.
  if (Group() && Group()->UIFormCount() == 0) SoundExtension::PlayUIOpenSound();
  UIForm::OnHide();
}

void PopupMenuForm::OnCover() {
  // The loading veil is see-through, so what it covers stays.
  const UIForm* top = GameManager::UI->TopForm(UIFormType::PopupUI);
  if (top && top->UIFormName() != "LoadingMenu") node->SetActive(false);
  UIForm::OnCover();
}

void PopupMenuForm::OnReveal() {
  OnShow();
  UIForm::OnReveal();
}

}  // namespace pellor
