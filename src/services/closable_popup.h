#pragma once

#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// A popup whose close button hides it and does nothing else.
class ClosablePopup : public PopupMenuForm {
 protected:
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(Close_Btn);
  }
  void OnInit(const UserData& userData) override {
    Close_Btn->OnInit(opening, [this] { Hide(); });
    PopupMenuForm::OnInit(userData);
  }

 private:
  Ref<DelayButton> Close_Btn;
};

}  // namespace pellor
