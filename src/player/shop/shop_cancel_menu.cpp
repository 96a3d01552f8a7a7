/*
 * Springs a notice open in front of its siblings and hides it again from any of its three buttons.
 */
#include "engine/tween/tween.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Says that a purchase was called off. Nothing opens it while packages are free.
class ShopCancelMenu final : public PopupMenuForm {
 public:
  void OnShow(const UserData& userData) override {
    PopupMenuForm::OnShow(userData);
    node->SetAsLastSibling();
    // A spring left over from an earlier show would go on changing the scale, so it is ended
    // before the new start at 0.85.
    Tween(root).Kill();
    root->scale = Vec2(0.85f);
    Tween(root).ScaleThrough({kPopupSpringOver, kPopupSpringUnder, kPopupSpringBack});
  }

 private:
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(root, closeButton, continueButton, bgButton);
  }

  void OnInit(const UserData& userData) override {
    // The buttons differ only in the layout: each just hides the menu, and no choice is reported.
    for (const Ref<DelayButton>& button : {closeButton, continueButton, bgButton}) {
      button->OnInit(opening, [this] { Hide(); });
    }
    PopupMenuForm::OnInit(userData);
  }

  Ref<Node> root;
  Ref<DelayButton> closeButton, continueButton, bgButton;
};

PELLOR_COMPONENT(ShopCancelMenu);

}  // namespace pellor
