/*
 * Drives the account popups, whose buttons are wired in OnInit before the base popup's own OnInit
 * runs. A sign-in goes from SignInPanel through the Firebase component, with the loading menu up
 * meanwhile, and ends in the offer to save or the failure popup. ConnectAccountPanel leads to
 * signing out and to the deletion popups.
 */
#include "services/account/sign_in_panels.h"

#include "framework/ui/loading_menu.h"
#include "player/records/item_model.h"
#include "services/account/delete_account_panels.h"
#include "services/core/firebase_component.h"

namespace pellor {

PELLOR_COMPONENT(SignInPanel);
PELLOR_COMPONENT(SaveYourDataPanel);
PELLOR_COMPONENT(SuccessSaveDataPanel);
PELLOR_COMPONENT(FailSaveDataPanel);
PELLOR_COMPONENT(ConnectAccountPanel);

void SignInPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Google_Btn, FaceBook_Btn);
}

void SignInPanel::OnInit(const UserData& userData) {
  Google_Btn->OnInit(opening, [] { SignInBySdk(true); });
  FaceBook_Btn->OnInit(opening, [] { SignInBySdk(false); });
  ClosablePopup::OnInit(userData);
}

void SignInPanel::SignInBySdk(bool isGoogle) {
  // Captures nothing from the panel, so it can still run after the panel has closed.
  const auto onAnswer = [](bool signedIn) {
    signedIn ? GameManager::UI->ShowUIForm<SaveYourDataPanel>() : GameManager::UI->ShowUIForm<FailSaveDataPanel>();
    // This is the only place here that takes the loading menu down, so every path of a sign-in has
    // to answer, failures and cancellations included.
    GameManager::UI->HideUIForm<LoadingMenu>();
  };
  // Shown before the sign-in starts; an answer that came at once would otherwise hide the menu
  // first and leave it up afterwards.
  GameManager::UI->ShowUIForm<LoadingMenu>();
  // The answer is shown even if this popup has been closed meanwhile.
  isGoogle ? GameManager::Firebase->SigninWithGoogle(GameManager::UI, onAnswer)
           : GameManager::Firebase->SigninWithFacebook(GameManager::UI, onAnswer);
}

void SaveYourDataPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Yes_Btn, No_Btn);
}

void SaveYourDataPanel::OnInit(const UserData& userData) {
  // The outcome of the save is ignored here, and the popup is not hidden by this handler.
  Yes_Btn->OnInit(opening, [this] { ItemModel::Instance().SaveToService(opening, [](bool) {}); });
  No_Btn->OnInit(opening, [this] { Hide(); });
  ClosablePopup::OnInit(userData);
}

void SuccessSaveDataPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Continue_Btn);
}

void SuccessSaveDataPanel::OnInit(const UserData& userData) {
  Continue_Btn->OnInit(opening, [this] { Hide(); });
  ClosablePopup::OnInit(userData);
}

void FailSaveDataPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Play_Btn);
}

void FailSaveDataPanel::OnInit(const UserData& userData) {
  Play_Btn->OnInit(opening, [] {});
  ClosablePopup::OnInit(userData);
}

void ConnectAccountPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Tittle_Text, GameSync_Btn, Quit_Btn, DeleteAccount_Btn);
}

void ConnectAccountPanel::OnInit(const UserData& userData) {
  // The caller may pass the title as user data; without one it is empty.
  SetTittleText(userData.Or(std::string()));
  GameSync_Btn->OnInit(opening, [] {});
  Quit_Btn->OnInit(opening, [this] {
    // Clears the stored user id, provider and name, and signs out of the cloud only if its sign-in
    // was initialized.
    GameManager::Firebase->SignOut();
    Hide();
  });
  DeleteAccount_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm<DeleteAccountPanel>(); });
  ClosablePopup::OnInit(userData);
}

}  // namespace pellor
