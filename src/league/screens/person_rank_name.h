#pragma once

#include "engine/ui/input_field.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Asks, once, for the name that the player's rivals will see.
class PersonRankName final : public PopupMenuForm {
 public:
  /// Fills the field; an empty name stands for the player's present one.
  void SetNameInputText(std::string_view preName);
  static std::string Reverse(std::string_view text);

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnOkButtonClick();

  Ref<DelayButton> okButton;
  Ref<InputField> PlayerName_Input;
};

}  // namespace pellor
