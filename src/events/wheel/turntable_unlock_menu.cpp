/*
 * Shows the wheel's announcement, a popup whose two buttons both lead to OnClose and simply hide
 * it.
 */
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Announces the lucky wheel.
class TurntableUnlockMenu final : public PopupMenuForm {
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(playButton, closeButton);
  }
  void OnInit(const UserData& userData) override {
    // Attached at each opening, under that opening's scope.
    for (const Ref<DelayButton>& button : {playButton, closeButton}) button->OnInit(opening, [this] { OnClose(); });
    PopupMenuForm::OnInit(userData);
  }
  void OnClose() override { Hide(); }

  Ref<DelayButton> playButton, closeButton;
};

PELLOR_COMPONENT(TurntableUnlockMenu);

}  // namespace pellor
