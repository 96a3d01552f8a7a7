/*
 * Walks one popup through its pages by the index currentArea. With three areas, the first tap goes
 * from 0 to 1, the second wipes the data and goes to 2, and the third quits. ShowCurrentArea
 * brings pages and buttons in line with the index and has to run after each change of it.
 */
#include "services/account/delete_account_menu.h"

#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "platform/storage/preferences.h"
#include "services/account/delete_account_panels.h"

namespace pellor {
namespace {

constexpr int kWarningArea = 0;
constexpr int kConfirmArea = 1;

}  // namespace

PELLOR_COMPONENT(DeleteAccountMenu);

void DeleteAccountMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(closeButton, okButton, continueButton, cancelButton, inputField, areas);
  bind("okButton/Label", okText);
  bind("okButton/Face", okFace);
}

void DeleteAccountMenu::OnInit(const UserData& userData) {
  PopupMenuForm::OnInit(userData);
  for (const auto& button : {okButton, continueButton}) button->OnInit(opening, [this] { OnOkButtonClick(); });
  for (const auto& button : {closeButton, cancelButton}) button->OnInit(opening, [this] { OnClose(); });
  inputField->onValueChanged.Set(opening, [this](const std::string& value) { OnEditInputField(value); });
  ShowCurrentArea();
}

void DeleteAccountMenu::OnRelease() {
  // The next opening starts at the warning with an empty field, because the typed word and the
  // page would otherwise outlast this one.
  inputField->SetText("");
  currentArea = kWarningArea;
  PopupMenuForm::OnRelease();
}

void DeleteAccountMenu::ShowCurrentArea() {
  for (int index = 0; const Ref<Node>& area : areas) area->SetActive(index++ == currentArea);
  // The parent is switched here, so whatever else sits under it goes with the button.
  continueButton->GetNode()->Parent()->SetActive(currentArea == kWarningArea);
  okButton->GetNode()->SetActive(currentArea != kWarningArea);
  RefreshOkButtonState();
}

void DeleteAccountMenu::RefreshOkButtonState() {
  // Only the confirm page restricts the button. Spaces around the word are trimmed but case
  // counts: " confirm " passes and "Confirm" does not.
  const bool allowed = currentArea != kConfirmArea || Trim(inputField->GetText()) == Confirm_String;
  okButton->interactable = allowed;
  okFace->material.shading = allowed ? Shading::Plain : Shading::Grey;
  okText->SetMaterialPreset(allowed ? MaterialPresetName::Btn_Green : MaterialPresetName::Btn_Grey);
}

void DeleteAccountMenu::OnOkButtonClick() {
  // Wipes before the page turns, so the farewell page appears when the data is already gone.
  if (currentArea == kConfirmArea) DeleteAccount();
  // Also keeps the increment below from running past the end of areas.
  if (OnLastArea()) return Application::Instance().Quit();
  Node* next = areas[++currentArea].Get();
  ShowCurrentArea();
  // Starts from nothing so that the page pops in, slightly overshooting to 1.03 before it settles
  // at 1.
  next->scale = Vec2(0);
  Tween(next).ScaleThrough({{1.03f, 0.2f}, {1, 0.2f}});
}

void DeleteAccountMenu::DeleteAccount() { Preferences::Instance().DeleteAllAndSeal(); }

void DeleteAccountMenu::OnClose() {
  if (OnLastArea()) Application::Instance().Quit();
  Hide();
  PopupMenuForm::OnClose();
}

}  // namespace pellor
