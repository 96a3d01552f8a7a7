#pragma once

#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

/// The offer to switch pop-up ads off, and its confirmation.
namespace pellor {

/// Whatever waits for this to close waits for the confirmation instead, once the offer is taken.
class RemovePopupAdsMenu final : public PopupMenuForm {
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void ShowConfirmation();

  Ref<DelayButton> buyButton, closeButton, anotherCloseButton;
};

class RemovePopupAdsBuySuccessMenu final : public PopupMenuForm {
 public:
  void OnClose() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> okButton, closeButton;
};

}  // namespace pellor
