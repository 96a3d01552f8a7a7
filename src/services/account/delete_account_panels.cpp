/*
 * Chains three popups in which each button opens the next by its type, and the last one wipes the
 * preferences and quits. Nothing is deleted before that last button, so leaving earlier keeps the
 * data.
 */
#include "services/account/delete_account_panels.h"

#include <algorithm>
#include <cctype>

#include "engine/core/application.h"
#include "platform/storage/preferences.h"

namespace pellor {

PELLOR_COMPONENT(DeleteAccountPanel);
PELLOR_COMPONENT(SureDeleteAccountPanel);
PELLOR_COMPONENT(DeleteAccountContinuePanel);

void DeleteAccountPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Continue_Btn);
}

void DeleteAccountPanel::OnInit(const UserData& userData) {
  Continue_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm<SureDeleteAccountPanel>(); });
  ClosablePopup::OnInit(userData);
}

void SureDeleteAccountPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Ok_Btn, Ok_Gray_Obj, Claim_InputField);
}

void SureDeleteAccountPanel::OnInit(const UserData& userData) {
  Ok_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm<DeleteAccountContinuePanel>(); });
  Claim_InputField->SetText("");
  Claim_InputField->onValueChanged.Set(opening, [this](const std::string& text) { OnTyped(text); });
  // Sets the starting state directly, since the field was emptied before the handler was attached.
  OnTyped("");
  ClosablePopup::OnInit(userData);
}

void SureDeleteAccountPanel::OnTyped(std::string_view text) {
  // Lowers only the typed letters, so Confirm_String must itself stay in lower case. "CONFIRM"
  // passes, but "confirm " fails because spaces are not trimmed. The unsigned char matters because
  // std::tolower is undefined for negative values other than EOF.
  const bool confirmed =
      std::ranges::equal(text, Confirm_String, {}, [](unsigned char letter) { return std::tolower(letter); });
  Ok_Btn->GetNode()->SetActive(confirmed);
  Ok_Gray_Obj->SetActive(!confirmed);
}

void DeleteAccountContinuePanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Continue_Btn);
}

void DeleteAccountContinuePanel::OnInit(const UserData& userData) {
  Continue_Btn->OnInit(opening, [] {
    Preferences::Instance().DeleteAllAndSeal();
    Application::Instance().Quit();
  });
  ClosablePopup::OnInit(userData);
}

}  // namespace pellor
