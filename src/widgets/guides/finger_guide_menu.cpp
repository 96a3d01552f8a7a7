/*
 * Adds the `finger` animation to the base guide: each showing starts it again before the base
 * class's steps, and hiding runs `OnClose` first.
 */
#include "widgets/guides/finger_guide_menu.h"

namespace pellor {

PELLOR_COMPONENT(FingerGuideMenu);

void FingerGuideMenu::Bind(Binder& bind) {
  GuideMenu::Bind(bind);
  BIND(finger);
}

void FingerGuideMenu::OnShow(const UserData& userData) {
  finger->GetNode()->SetActive(true);
  finger->Play("02", true);
  finger->timeScale = 0.9f;
  GuideMenu::OnShow(userData);
}

void FingerGuideMenu::OnHide() {
  OnClose();
  GuideMenu::OnHide();
}

}  // namespace pellor
