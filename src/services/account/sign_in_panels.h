#pragma once

#include "framework/localization/glyphon_localize.h"
#include "services/closable_popup.h"

/// The popups for connecting an account, and for the account once connected.
namespace pellor {

/// Offers the providers, and stays open under the answer.
class SignInPanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  static void SignInBySdk(bool isGoogle);

  Ref<DelayButton> Google_Btn, FaceBook_Btn;
};

class SaveYourDataPanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> Yes_Btn, No_Btn;
};

class SuccessSaveDataPanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> Continue_Btn;
};

class FailSaveDataPanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> Play_Btn;
};

/// Its user data is the provider's name.
class ConnectAccountPanel final : public ClosablePopup {
 public:
  void SetTittleText(std::string_view sdkName) { Tittle_Text->SetTerm(sdkName); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<GlyphonLocalize> Tittle_Text;
  Ref<DelayButton> GameSync_Btn, Quit_Btn, DeleteAccount_Btn;
};

}  // namespace pellor
