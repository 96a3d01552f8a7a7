/*
 * Spins the tip from the moment the veil is shown and gives the background its tap handler only
 * after three seconds. Spin, delay and handler all belong to the opening, so a release ends them
 * and a new showing starts afresh.
 */
#include "framework/ui/loading_menu.h"

#include "engine/tween/tween.h"

namespace pellor {
namespace {

constexpr float kSecondsPerTurn = 2;
constexpr float kSecondsUntilClosable = 3;

}  // namespace

PELLOR_COMPONENT(LoadingMenu);

void LoadingMenu::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(loadingTip, blackBG);
}

void LoadingMenu::OnShow(const UserData& userData) {
  node->SetAsLastSibling();
  Tween(loadingTip)
      .RotateTo(-360, kSecondsPerTurn)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(kForever)
      .OwnedBy(opening);
  Delay(opening, kSecondsUntilClosable, [this] { blackBG->onClick.Set(opening, [this] { OnClose(); }); });
  UIForm::OnShow(userData);
}

void LoadingMenu::OnHide() {
  node->SetActive(false);
  UIForm::OnHide();
}

void LoadingMenu::OnClose() {
  Hide();
  UIForm::OnClose();
}

}  // namespace pellor
