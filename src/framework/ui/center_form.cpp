/*
 * Switches a form's node with its visibility. While CenterUI has a top form, being covered runs
 * the whole `OnHide`, reset included, and being revealed runs `OnShow` again.
 */
#include "framework/ui/center_form.h"

#include "framework/sound/sound_extension.h"

namespace pellor {

void CenterForm::OnHide() {
  OnReset();
  node->SetActive(false);
  if (Group() && Group()->UIFormCount() == 0) SoundExtension::PlayUIOpenSound();
  UIForm::OnHide();
}

void CenterForm::OnCover() {
  if (GameManager::UI->TopForm(UIFormType::CenterUI)) {
    node->SetActive(false);
    OnHide();
  }
  UIForm::OnCover();
}

void CenterForm::OnReveal() {
  node->SetActive(true);
  OnShow();
  UIForm::OnReveal();
}

}  // namespace pellor
