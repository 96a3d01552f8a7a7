#include "framework/ui/ui_form.h"

namespace pellor {

/// The splash screen's landscape on its own.
class GameSplashBG final : public UIForm {
  void OnShow(const UserData& userData) override {
    UIForm::OnShow(userData);
    node->SetActive(true);
  }

  void OnHide() override {
    UIForm::OnHide();
    node->SetActive(false);
  }
};

PELLOR_COMPONENT(GameSplashBG);

}  // namespace pellor
