#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The deletion of the player's data as the pages of one popup: the warning, the word to type, and farewell.
class DeleteAccountMenu final : public PopupMenuForm {
 public:
  void DeleteAccount();
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  void OnOkButtonClick();
  void OnEditInputField(const std::string&) { RefreshOkButtonState(); }
  void ShowCurrentArea();
  void RefreshOkButtonState();
  bool OnLastArea() const { return currentArea >= std::ssize(areas) - 1; }

  Ref<DelayButton> closeButton, okButton, continueButton, cancelButton;
  Ref<InputField> inputField;
  Ref<GlyphonLocalize> okText;
  Ref<Picture> okFace;
  std::vector<Ref<Node>> areas;
  int currentArea = 0;
};

}  // namespace pellor
