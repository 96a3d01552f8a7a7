#pragma once

#include "engine/ui/input_field.h"
#include "services/closable_popup.h"

/// Deleting the player's data takes three popups: a warning, a word to type, and the last chance.
namespace pellor {

inline constexpr std::string_view Confirm_String = "confirm";

class DeleteAccountPanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> Continue_Btn;
};

class SureDeleteAccountPanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnTyped(std::string_view text);

  Ref<DelayButton> Ok_Btn;
  Ref<Node> Ok_Gray_Obj;
  Ref<InputField> Claim_InputField;
};

/// Wipes this device's saved data and quits.
class DeleteAccountContinuePanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> Continue_Btn;
};

}  // namespace pellor
